#include "verify.h"

#include "game.h"
#include "tr.h"

namespace colony {

Verified VerifyKept(std::string_view bytes) {
    Verified verified;
    LoadResult loaded = ReadSave(bytes);
    if (loaded.error) {
        verified.error = std::move(loaded.error);
        return verified;
    }
    verified.result = Verified::Result::Same;
    return verified;
}

std::string VerifiedLine(const Verified& verified, std::string_view file, Words words) {
    const auto said = [words](std::string_view text) {
        return words != nullptr ? words(kVerifyContext, text) : std::string(text);
    };
    std::string line;
    switch (verified.result) {
    case Verified::Result::Same:
        line = WithValues(said(OLMARA_TR("verify", "olmara: «%1» сходится: журнал команд "
                                                   "приводит ровно к сохранённой колонии")),
                          {std::string(file)});
        break;
    case Verified::Result::Parts:
        line = WithValues(said(OLMARA_TR("verify", "olmara: «%1» не сходится: после команды %2 "
                                                   "журнала (%3) колония не та, что сохранена")),
                          {std::string(file), std::to_string(verified.command),
                           verified.description});
        break;
    case Verified::Result::Unreadable:
        line = WithValues(said(OLMARA_TR("verify", "olmara: «%1» не прочитать: %2")),
                          {std::string(file), verified.error ? LoadErrorReason(*verified.error,
                                                                               words)
                                                             : std::string()});
        break;
    }
    return line;
}

int VerifiedStatus(const Verified& verified) {
    switch (verified.result) {
    case Verified::Result::Same:
        return 0;
    case Verified::Result::Parts:
        return 1;
    case Verified::Result::Unreadable:
        return 2;
    }
    return 2;
}

} // namespace colony

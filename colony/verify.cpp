/*
 * Checks a saved game against its own journal by founding the colony again, replaying the commands
 * and comparing the outcome with what was saved. VerifyKept does the work and fills a Verified
 * with the result, the number and text of the command where the replay parts, or the load error.
 * VerifiedLine turns that into one sentence for the player and VerifiedStatus into a number, so
 * both expect a Verified that VerifyKept has finished.
 */
#include "verify.h"

#include "game.h"
#include "random.h"
#include "tr.h"

namespace colony {

namespace {

// A command as the journal writes it, less its tag.
std::string Written(const Command& c) {
    std::string text;
    text.push_back(JournalLetter(c.verb));
    const int figures = JournalFigures(c.verb);
    for (int i = 0; i < figures; ++i) {
        // A lone figure is the kind; otherwise x comes before y, so x 3 and y 4 follow the letter
        // as " 3 4".
        const int figure = figures == 1 ? c.kind : i == 0 ? c.x : c.y;
        text.append(" ").append(std::to_string(figure));
    }
    return text;
}

} // namespace

Verified VerifyKept(std::string_view bytes) {
    Verified verified;
    LoadResult loaded = ReadSave(bytes);
    if (loaded.error) {
        verified.error = std::move(loaded.error);
        return verified;
    }
    // These references point into loaded, which has to live until the last comparison below.
    const ColonyState& kept = loaded.game.state;
    const Journal& journal = kept.journal;
    verified.result = Verified::Result::Same;
    if (!journal.founded) {
        return verified; // it starts at the state kept: nothing to replay
    }
    const auto parts = [&verified, &journal](std::size_t i) {
        verified.result = Verified::Result::Differs;
        // Commands count from 1 here, so index 0 is reported as 1, and 0 stays free to mean the
        // founding itself.
        verified.command = static_cast<std::int64_t>(i) + 1;
        verified.description = Written(journal.commands[i]);
    };
    Pcg32Random random(0);
    const std::vector<ChronicleRow>& rows = kept.chronicle.Rows();
    const std::int32_t firstYear = rows.empty() ? 0 : rows.front().year;
    const auto keptRow = [&](std::int32_t year) -> const ChronicleRow* {
        // Finds a row by its distance from the first one: with a first year of 1, year 5 is index
        // 4. The subtraction is done in 64 bits so that no pair of years overflows, and an empty
        // chronicle gives null for any year.
        const std::int64_t at = std::int64_t{year} - firstYear;
        return at >= 0 && at < static_cast<std::int64_t>(rows.size())
                   ? &rows[static_cast<std::size_t>(at)]
                   : nullptr;
    };
    // Each year turn is held to the kept chronicle's row of its year, so that a replay that
    // parts is named at the first command it can be seen to.
    ColonyState replayed = Game::Replay(
        Game::Founded(journal.founding, random), journal.commands, random,
        [&](std::size_t i, bool ran, const ColonyState& s) {
            const bool turn = journal.commands[i].verb == Verb::PassYear;
            const ChronicleRow* row = turn ? keptRow(s.counters[CounterId::God]) : nullptr;
            // A command that would not run parts the replay too, as does a turn whose year has no
            // kept row. The null test must stand before the dereference.
            if (!ran || (turn && (row == nullptr || !(*row == s.chronicle.Last())))) {
                parts(i);
                return false;
            }
            return true;
        });
    if (verified.result == Verified::Result::Same) {
        // With the same journal on both sides, a difference in the texts can only come from the
        // rest of the state.
        replayed.journal = journal;
        if (SaveText(replayed) != SaveText(kept)) {
            if (journal.commands.empty()) {
                // Here size() - 1 would wrap round, so command is left untouched, and VerifiedLine
                // reads its 0 as the founding.
                verified.result = Verified::Result::Differs; // at the founding itself
            } else {
                // The rows showed no difference on the way, so the last command is the earliest
                // that can be named for certain.
                parts(journal.commands.size() - 1);
            }
        }
    }
    return verified;
}

std::string VerifiedLine(const Verified& verified, std::string_view file, Words words) {
    const auto said = [words](std::string_view text) {
        // Without a translator the marked Russian text is used as it stands.
        return words != nullptr ? words(kVerifyContext, text) : std::string(text);
    };
    std::string line;
    switch (verified.result) {
    case Verified::Result::Same:
        line = WithValues(said(OLMARA_TR("verify", "olmara: «%1» сходится: журнал команд "
                                                   "приводит ровно к сохранённой колонии")),
                          {std::string(file)});
        break;
    case Verified::Result::Differs:
        line = verified.command == 0
                   ? WithValues(said(OLMARA_TR("verify", "olmara: «%1» не сходится: основание "
                                                         "колонии даёт не ту колонию, что "
                                                         "сохранена")),
                                {std::string(file)})
                   : WithValues(said(OLMARA_TR("verify", "olmara: «%1» не сходится: с команды %2 "
                                                         "журнала («j %3») колония идёт не так, "
                                                         "как сохранена")),
                                {std::string(file), std::to_string(verified.command),
                                 verified.description});
        break;
    case Verified::Result::Unreadable: {
        const std::string why =
            verified.error ? LoadErrorReason(*verified.error, words) : std::string();
        // The line number is given only when the error has one above 0.
        line = verified.error && verified.error->line > 0
                   ? WithValues(said(OLMARA_TR("verify", "olmara: «%1» не прочитать: строка %2: %3")),
                                {std::string(file), std::to_string(verified.error->line), why})
                   : WithValues(said(OLMARA_TR("verify", "olmara: «%1» не прочитать: %2")),
                                {std::string(file), why});
        break;
    }
    }
    return line;
}

int VerifiedStatus(const Verified& verified) {
    switch (verified.result) {
    case Verified::Result::Same:
        return 0;
    case Verified::Result::Differs:
        return 1;
    case Verified::Result::Unreadable:
        return 2;
    }
    // Reached only by a value outside the cases above, which counts as unreadable.
    return 2;
}

} // namespace colony

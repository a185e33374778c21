// A language's catalogue read straight from its translations/olmara_LANG.ts and set as the rules'
// translator, for the tests of texts that must read in that language: the same texts the .qm
// and the page's catalogue are made of (Window.translations holds them to the .ts).
#pragma once

#include "colony/russian.h"
#include "shown/translate.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace colony::test {

// Parses a language's .ts file into a map from context and source text to the translated forms,
// and answers the rules' requests for text out of it. The constructor does all the reading and
// then installs the static lookup, which reaches the map through one shared pointer. Only one
// instance may therefore live at a time: a second would take over the lookup, and the end of
// either leaves no translator set. A file that can't be opened leaves the map empty, so a test
// should check for that first.
class TsCatalogue {
public:
    // "en" or "ru": the language also picks the plural form, as Qt orders them.
    explicit TsCatalogue(std::string language) : language_(std::move(language)) {
        std::ifstream in(std::string(OLMARA_SOURCE_DIR "/translations/olmara_") + language_ +
                         ".ts");
        std::stringstream text;
        text << in.rdbuf();
        Read(text.str());
        // Set before the translator is installed, because the lookup dereferences this pointer;
        // the destructor undoes the two in the opposite order.
        current_ = this;
        SetTranslator(&Translate);
    }
    ~TsCatalogue() {
        SetTranslator(nullptr);
        current_ = nullptr;
    }
    TsCatalogue(const TsCatalogue&) = delete;
    TsCatalogue& operator=(const TsCatalogue&) = delete;

    bool Empty() const { return texts_.empty(); }

private:
    static std::string Unescaped(std::string_view text) {
        // The ampersand goes last: "&amp;lt;" must end as the text "&lt;", and decoding the
        // ampersand first would turn it into "<".
        static const std::pair<std::string_view, std::string_view> kEntities[] = {
            {"&lt;", "<"}, {"&gt;", ">"}, {"&apos;", "'"}, {"&quot;", "\""}, {"&amp;", "&"}};
        std::string out(text);
        for (const auto& [entity, letter] : kEntities) {
            out = Filled(std::move(out), entity, letter);
        }
        return out;
    }

    // What lies between <tag> and </tag> from `at` on, moving `at` past it; none when absent
    // before `end`.
    static bool Between(const std::string& text, std::string_view tag, std::size_t& at,
                        std::size_t end, std::string& found) {
        // The opening tag is sought without its ">", so a tag with attributes is found too.
        std::string open = "<";
        open += tag;
        std::string close = "</";
        close.append(tag).append(">");
        const std::size_t start = text.find(open, at);
        if (start == std::string::npos || start >= end) {
            return false;
        }
        const std::size_t from = text.find('>', start) + 1;
        const std::size_t to = text.find(close, from);
        found = text.substr(from, to - from);
        at = to;
        return true;
    }

    void Read(const std::string& text) {
        std::size_t at = 0;
        std::string context;
        while (Between(text, "context", at, text.size(), context)) {
            // Each level keeps its own position, which only moves forward, so the name has to be
            // read before the messages, and a source before its translation.
            std::size_t in = 0;
            std::string name;
            Between(context, "name", in, context.size(), name);
            std::string message;
            while (Between(context, "message", in, context.size(), message)) {
                std::size_t m = 0;
                std::string source;
                std::string translation;
                Between(message, "source", m, message.size(), source);
                Between(message, "translation", m, message.size(), translation);
                std::vector<std::string> forms;
                std::size_t f = 0;
                std::string form;
                while (Between(translation, "numerusform", f, translation.size(), form)) {
                    forms.push_back(Unescaped(form));
                }
                // A message without plural forms keeps its whole translation as the only form, so
                // the list is never empty and the lookup may take its front.
                if (forms.empty()) {
                    forms.push_back(Unescaped(translation));
                }
                texts_[{name, Unescaped(source)}] = forms;
            }
        }
    }

    // The rules' own plural chooser is handed digits in place of words, and the digit it picks
    // becomes the index of the form.
    std::size_t Form(int n) const {
        if (language_ == "ru") {
            return Plural(n, "0", "1", "2")[0] - '0';
        }
        return n == 1 ? 0 : 1;
    }

    // A negative count means a text without a number, which takes the first form; a text not in
    // the catalogue comes back as its source, with any count filled in.
    static std::string Translate(std::string_view context, std::string_view source, int n) {
        const auto found = current_->texts_.find({std::string(context), std::string(source)});
        if (found == current_->texts_.end()) {
            return n < 0 ? std::string(source)
                         : Filled(std::string(source), "%n", std::to_string(n));
        }
        const std::vector<std::string>& forms = found->second;
        if (n < 0) {
            return forms.front();
        }
        // Held to the last form, so a message with a single form serves every count: index 2 of
        // one form becomes 0.
        const std::size_t form = std::min(current_->Form(n), forms.size() - 1);
        return Filled(forms[form], "%n", std::to_string(n));
    }

    std::string language_;
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> texts_;
    static inline TsCatalogue* current_ = nullptr;
};

} // namespace colony::test

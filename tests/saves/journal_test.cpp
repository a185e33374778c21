// The journal of commands: a colony replays from it to itself, undo and redo and the return to a
// year give back exactly the colony kept then, and a kept file is checked by its replay.
#include "colony/save/checksum.h"
#include "colony/verify.h"
#include "fake_view.h"
#include "random_game.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace colony {
namespace {

// Plays colonies by random or fixed commands and compares them as save text, so one string
// comparison covers the colony and its journal together. The journal holds the founding and the
// commands given since; replay, undo, redo and the return to a year must all lead to a state that
// was really played. The tests collect saves along the way, by journal length or by year, and look
// them up afterwards. The last ones check the verdict on a kept file, including files edited by
// hand with a fresh checksum.
std::string FileText(const std::string& name) {
    std::ifstream in(std::string(OLMARA_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The state its journal replays to, its journal set beside it.
ColonyState Replayed(const ColonyState& state) {
    // The seed 0 is unrelated to the one the colony was played with, so a match shows that the
    // founding and the commands alone settle every draw.
    Pcg32Random random(0);
    ColonyState replayed = Game::Replay(Game::Founded(state.journal.founding, random),
                                        state.journal.commands, random, {});
    // Save text includes the journal, so without this the comparison would not be about the colony
    // alone.
    replayed.journal = state.journal;
    return replayed;
}

// The whole journal is replayed after each action rather than once at the end, so a failure names
// the first action whose result does not come back.
TEST(Journal, EveryCommandOfARandomPlayReplaysToTheStatePlayed) {
    for (std::uint64_t seed = 1000; seed < 1008; ++seed) {
        RandomGame game(seed);
        ASSERT_TRUE(game.Play(0));
        for (int action = 0; action < 250; ++action) {
            ASSERT_TRUE(game.Continue(1));
            const ColonyState& played = game.Rules().State();
            if (!played.journal.founded) {
                continue; // before the first colony
            }
            ASSERT_EQ(SaveText(Replayed(played)), game.Save())
                << "seed " << seed << ", action " << action;
        }
        EXPECT_EQ(VerifyKept(game.Save()).result, Verified::Result::Same) << "seed " << seed;
    }
}

// The saves after each command of the colony's journal, by the journal's length.
class KeptByCommand {
public:
    void Note(const RandomGame& game) {
        const Journal& j = game.Rules().State().journal;
        if (!j.founded) {
            return;
        }
        // Two signs of a new colony: another founding, or a journal shorter than the last one
        // seen. Saves of the old colony under the same lengths would otherwise be taken for its
        // own.
        if (j.founding != founding_ || j.commands.size() < size_) {
            kept_.clear(); // a new colony
            founding_ = j.founding;
        }
        size_ = j.commands.size();
        kept_[size_] = game.Save();
    }
    // Throws when no save was noted at this length, so a gap fails the test instead of comparing
    // with an empty string.
    const std::string& At(std::size_t size) const { return kept_.at(size); }
    std::size_t Size() const { return size_; }

private:
    Founding founding_;
    std::size_t size_ = 0;
    std::map<std::size_t, std::string> kept_;
};

TEST(Journal, UndoOfNCommandsIsTheSaveNCommandsEarlierAndRedoIsAsNeverUndone) {
    for (const std::uint64_t seed : {7ULL, 1234ULL, 1003ULL}) {
        RandomGame game(seed);
        KeptByCommand kept;
        ASSERT_TRUE(game.Play(0));
        for (int action = 0; action < 400; ++action) {
            ASSERT_TRUE(game.Continue(1));
            kept.Note(game);
        }
        const std::string played = game.Save();
        const std::size_t size = kept.Size();
        // Guards the size - 12 below: the sizes are unsigned, and a shorter journal would wrap to
        // a huge number of undos.
        ASSERT_GT(size, 12U) << "seed " << seed;
        // Undone one by one, then the rest at once; then all given again.
        std::size_t undone = 0;
        // The first three steps take back 1 + 2 + 9 = 12 commands and the last one the rest. With
        // 40 commands the saves compared are those at 39, 37, 28 and 0, the last being the
        // founding itself.
        for (const std::size_t n : {std::size_t{1}, std::size_t{2}, std::size_t{9}, size - 12}) {
            for (std::size_t i = 0; i < n; ++i) {
                ASSERT_TRUE(game.Give(Command::Of(Verb::Undo)).ran);
            }
            undone += n;
            ASSERT_EQ(game.Save(), kept.At(size - undone)) << "seed " << seed << ", " << undone;
        }
        for (std::size_t i = 0; i < undone; ++i) {
            ASSERT_TRUE(game.Give(Command::Of(Verb::Redo)).ran) << "seed " << seed << ", " << i;
        }
        EXPECT_EQ(game.Save(), played) << "seed " << seed;
        // Everything undone has been given again, so one more redo has nothing to do and must be
        // refused.
        EXPECT_FALSE(game.Give(Command::Of(Verb::Redo)).ran);

        // The same from the file: the snapshots are made anew from the journal.
        LoadResult loaded = ReadSave(played);
        ASSERT_FALSE(loaded.error);
        RandomGame resumed(seed);
        resumed.Load(std::move(loaded.game), game);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(resumed.Give(Command::Of(Verb::Undo)).ran);
        }
        EXPECT_EQ(resumed.Save(), kept.At(size - 3)) << "seed " << seed;
        // A new command forgets what was undone.
        ASSERT_TRUE(resumed.Continue(1));
        // An action need not add a command. The redo list is expected to be gone only when the
        // journal has grown past the three undone commands.
        if (resumed.Rules().State().journal.commands.size() > size - 3) {
            EXPECT_FALSE(resumed.Give(Command::Of(Verb::Redo)).ran) << "seed " << seed;
        }
    }
}

TEST(Journal, AReturnToAYearIsTheFileKeptWhenThatYearBegan) {
    for (const std::uint64_t seed : {1001ULL, 1002ULL, 1234ULL}) {
        RandomGame game(seed);
        ASSERT_TRUE(game.Play(0));
        std::map<std::int32_t, std::string> yearKept;
        Founding founding;
        for (int action = 0; action < 600; ++action) {
            ASSERT_TRUE(game.Continue(1));
            const ColonyState& s = game.Rules().State();
            if (!s.journal.founded) {
                continue;
            }
            // An empty journal also means a colony just founded, even if its founding equals the
            // previous one; the years kept so far belong to another game.
            if (s.journal.founding != founding || s.journal.commands.empty()) {
                yearKept.clear();
                founding = s.journal.founding;
            }
            const std::int32_t year = s.counters[CounterId::God];
            // Only the first save of a year is kept. The look comes after each action, so that is
            // the state right after the turn that began the year, or the founding for year 0.
            if (!yearKept.contains(year)) {
                yearKept[year] = game.Save();
            }
        }
        const std::string played = game.Save();
        const std::int32_t last = game.Rules().State().counters[CounterId::God];
        // From 3 on, the years tried below are all different: with 3 they are 2, 1, 0 and 3,
        // whereas with 2 both last - 1 and last / 2 would be 1.
        ASSERT_GE(last, 3) << "seed " << seed;
        const std::vector<Command>& given = game.Rules().State().journal.commands;
        // When the last command is a year turn, the colony stands exactly where its last year
        // began and a return there would change nothing. It is worked out before the loop because
        // the returns change the journal that the reference looks into.
        const bool givenInLast = given.back().verb != Verb::PassYear;
        for (const std::int32_t year : {last - 1, last / 2, 0, last}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", year " + std::to_string(year));
            const bool returnable = year < last || givenInLast;
            ASSERT_EQ(ReturnableYears(game.Rules().State()).Holds(year), returnable);
            if (!returnable) {
                EXPECT_FALSE(game.Give(Command::Return(year)).ran);
                continue;
            }
            ASSERT_TRUE(game.Give(Command::Return(year)).ran);
            EXPECT_EQ(game.Save(), yearKept.at(year));
            EXPECT_EQ(game.Rules().History().Last().year, year);
            // Given again up to where it was.
            while (game.Give(Command::Of(Verb::Redo)).ran) {
            }
            EXPECT_EQ(game.Save(), played);
        }
        EXPECT_FALSE(game.Give(Command::Return(last + 1)).ran);
        EXPECT_FALSE(game.Give(Command::Return(-1)).ran);
    }
}

// A store that records what it is handed to keep aside, or refuses it.
class AsideStore final : public GameStore {
public:
    void Save(const ColonyState&) override {}
    // The answer decides the return: false means the colony was not kept, and the game must then
    // stay as it is.
    bool KeepAside(const ColonyState& state) override {
        if (refuse) {
            return false;
        }
        aside.push_back(SaveText(state));
        return true;
    }
    bool refuse = false;
    std::vector<std::string> aside;
};

TEST(Journal, AReturnKeepsTheColonyLeftBehindAsideFirst) {
    NullView view;
    Pcg32Random random(5);
    AsideStore store;
    Game game(view, random, &store);
    game.Run(Command::Of(Verb::NewColony));
    game.Run(Command::Of(Verb::PassYear));
    game.Run(Command::Of(Verb::PassYear));
    // The colony in year 2, which is what a return to year 1 leaves behind and what the store must
    // receive.
    const std::string lived = SaveText(game.State());

    store.refuse = true;
    EXPECT_FALSE(game.Run(Command::Return(1)).ran);
    // A refusal must leave no trace: the copy is asked for before anything is changed.
    EXPECT_EQ(SaveText(game.State()), lived);

    store.refuse = false;
    const Outcome outcome = game.Run(Command::Return(1));
    EXPECT_TRUE(outcome.ran);
    EXPECT_TRUE(outcome.replaced);
    EXPECT_EQ(store.aside, std::vector<std::string>{lived});
    EXPECT_EQ(game.State().counters[CounterId::God], 1);
    // Back where year 1 began, a return to it has nothing to take back: it keeps no second copy.
    EXPECT_FALSE(ReturnableYears(game.State()).Holds(1));
    EXPECT_FALSE(game.Run(Command::Return(1)).ran);
    EXPECT_EQ(store.aside.size(), 1U);
    // Undo goes back one command, and keeps nothing aside.
    EXPECT_TRUE(game.Run(Command::Of(Verb::Undo)).ran);
    // The return left one command, the turn into year 1. Undoing it gives year 0 and an empty
    // journal, which is why the next undo is refused.
    EXPECT_EQ(game.State().counters[CounterId::God], 0);
    EXPECT_EQ(store.aside.size(), 1U);
    EXPECT_FALSE(game.Run(Command::Of(Verb::Undo)).ran) << "no further back than the founding";
}

TEST(Journal, SaveLoadAndGoOnIsGoingOnJournalIncluded) {
    for (const std::uint64_t seed : {11ULL, 1005ULL}) {
        RandomGame going(seed);
        ASSERT_TRUE(going.Play(300));
        LoadResult loaded = ReadSave(going.Save());
        ASSERT_FALSE(loaded.error);
        RandomGame resumed(seed);
        resumed.Load(std::move(loaded.game), going);
        ASSERT_TRUE(going.Continue(300));
        ASSERT_TRUE(resumed.Continue(300));
        EXPECT_EQ(resumed.Save(), going.Save()) << "seed " << seed;
        // The outcomes are not asserted, since what matters is that the resumed game answers as
        // the uninterrupted one does. The undos reach it through a journal read from the file.
        for (int i = 0; i < 4; ++i) {
            going.Give(Command::Of(Verb::Undo));
            resumed.Give(Command::Of(Verb::Undo));
        }
        EXPECT_EQ(resumed.Save(), going.Save()) << "seed " << seed;
    }
}

// Every file kept for the tests, the page's and the window's among them, replays to itself.
TEST(Journal, EveryKeptFixtureHoldsUnderTheCheck) {
    const std::string web = OLMARA_WEB_FIXTURES;
    for (const std::string& path :
         {std::string(OLMARA_FIXTURES) + "/colony-v1.olmara",
          std::string(OLMARA_FIXTURES) + "/colony-v2.olmara", web + "/page-seed31.olmara",
          web + "/desktop-seed77.olmara", web + "/desktop-seed77-on.olmara",
          web + "/desktop-census.olmara"}) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        // A file that cannot be opened also reads as empty text, so this tells a missing fixture
        // from one that fails the check.
        ASSERT_FALSE(s.str().empty()) << path;
        EXPECT_EQ(VerifyKept(s.str()).result, Verified::Result::Same) << path;
    }
}

// Old files start their journal in the year loaded, and go no further back.
TEST(Journal, OldFilesStartTheJournalInTheYearLoaded) {
    for (const char* name : {"colony-v1.olmara", "colony-v2.olmara"}) {
        SCOPED_TRACE(name);
        const std::string text = FileText(name);
        EXPECT_EQ(VerifyKept(text).result, Verified::Result::Same);
        LoadResult loaded = ReadSave(text);
        ASSERT_FALSE(loaded.error);
        NullView view;
        Pcg32Random random(1);
        Game game(view, random);
        game.Load(std::move(loaded.game.state));
        EXPECT_EQ(ReturnableYears(game.State()).first, 1);
        EXPECT_FALSE(game.Enabled().undo);
        // Counts as a command of its own, so the journal at the start of year 2 holds two: this
        // and the year turn. Hence exactly two undos succeed after the return and the third is
        // refused.
        game.Run(Command::Of(Verb::ConfirmDialog));
        game.Run(Command::Of(Verb::PassYear));
        const std::string year2 = SaveText(game.State());
        game.Run(Command::Of(Verb::PassYear));
        EXPECT_TRUE(game.Run(Command::Return(2)).ran);
        EXPECT_EQ(SaveText(game.State()), year2);
        EXPECT_TRUE(game.Run(Command::Of(Verb::Undo)).ran);
        EXPECT_TRUE(game.Run(Command::Of(Verb::Undo)).ran);
        EXPECT_FALSE(game.Run(Command::Of(Verb::Undo)).ran);
        // The first year that can be returned to is 1, the year loaded, so year 0 is out of reach.
        EXPECT_FALSE(game.Run(Command::Return(0)).ran);
    }
}

// A short colony: a house chosen, built, two years.
std::string ShortColony() {
    NullView view;
    Pcg32Random random(3);
    Game game(view, random);
    game.Run(Command::Of(Verb::NewColony));
    game.Run(Command::Build(bkHouse));
    game.Run(Command::Press(CellOrigin(6) + 15, CellOrigin(6) + 15));
    game.Run(Command::Of(Verb::PassYear));
    game.Run(Command::Of(Verb::PassYear));
    return SaveText(game.State());
}

// Replaces the checksum line at the end of a save with one computed over the text before it, so
// that an edit gets past the checksum and the replay has to find it. The text must hold such a
// line, for otherwise the resize throws.
std::string Resummed(std::string text) {
    const std::size_t at = text.rfind("crc32 ");
    text.resize(at);
    // Exactly enough: 6 characters of "crc32 ", 8 hex digits, the newline and the closing zero
    // make 16.
    char line[16];
    std::snprintf(line, sizeof line, "crc32 %08x\n", save::Crc32(0, text));
    text.append(line);
    return text;
}

TEST(Journal, TheCheckCatchesAFileWhoseJournalWasEdited) {
    const std::string kept = ShortColony();
    ASSERT_NE(kept.find("\nj B 1\n"), std::string::npos);
    EXPECT_EQ(VerifyKept(kept).result, Verified::Result::Same);
    // A field in place of the house: the colony parts at the first year turn that shows it.
    std::string edited = kept;
    // Offset 5 from the newline is the digit after "j B ". One character replaces another, so the
    // rest of the text stays in place.
    edited[edited.find("\nj B 1\n") + 5] = '3';
    const Verified verified = VerifyKept(Resummed(edited));
    EXPECT_EQ(verified.result, Verified::Result::Differs);
    // Commands count from 1: the choice is 1, the press 2 and the first year turn 3. The edit is
    // in command 1 but is reported only at the turn.
    EXPECT_EQ(verified.command, 3);
    EXPECT_EQ(verified.description, "Y");
    EXPECT_EQ(VerifiedStatus(verified), 1);
    // The founding's random numbers changed: the founders are others.
    std::string reseeded = kept;
    const std::size_t journal = reseeded.find("journal 0 founding ");
    ASSERT_NE(journal, std::string::npos);
    // Puts a digit in front of the founding's first number, so 5 would become 15; the line keeps
    // its shape and can still be read.
    reseeded.insert(journal + std::string_view("journal 0 founding ").size(), 1, '1');
    EXPECT_EQ(VerifyKept(Resummed(reseeded)).result, Verified::Result::Differs);
}

struct LineCase {
    const char* name;
    Verified verified;
    const char* line;
    int status;
};

TEST(Journal, TheCheckSaysItsOutcomeInOneLine) {
    const LineCase cases[] = {
        {"same", {Verified::Result::Same, std::nullopt, 0, {}},
         "olmara: «c.olmara» сходится: журнал команд приводит ровно к сохранённой колонии", 0},
        {"parts", {Verified::Result::Differs, std::nullopt, 3, "Y"},
         "olmara: «c.olmara» не сходится: с команды 3 журнала («j Y») колония идёт не так, как "
         "сохранена",
         1},
        {"founding", {Verified::Result::Differs, std::nullopt, 0, {}},
         "olmara: «c.olmara» не сходится: основание колонии даёт не ту колонию, что сохранена", 1},
        {"text", {Verified::Result::Unreadable, LoadError{1, "файл пуст"}, 0, {}},
         "olmara: «c.olmara» не прочитать: строка 1: файл пуст", 2},
        {"file", {Verified::Result::Unreadable, LoadError{0, "нет такого файла"}, 0, {}},
         "olmara: «c.olmara» не прочитать: нет такого файла", 2},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(VerifiedLine(c.verified, "c.olmara"), c.line) << c.name;
        EXPECT_EQ(VerifiedStatus(c.verified), c.status) << c.name;
    }
    EXPECT_EQ(VerifyKept("").result, Verified::Result::Unreadable);
}

} // namespace
} // namespace colony

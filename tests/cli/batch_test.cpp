#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/batch_process.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"
#include "support/text_file.h"

namespace {

using fretwise::testing::BatchProcess;
using Json = nlohmann::json;

const std::string kViews = std::string(FRETWISE_FIXTURES) + "/view_worked_examples.ini";

// The single command's JSON for the same request.
Json SingleCommand(const std::string& arguments) {
  std::vector<std::string> argv = fretwise::testing::Words(arguments);
  argv.insert(argv.begin(), {FRETWISE_CLI, "--ini", kViews});
  const auto run = fretwise::testing::RunProgram(argv);
  // EXPECT rather than ASSERT, since the ASSERT macros return without a value and cannot be used
  // in a function that returns one. If the output is not JSON, the parse below throws and the test
  // fails there.
  EXPECT_EQ(run.exitCode, 0) << arguments << ": " << run.err;
  return Json::parse(run.out);
}

TEST(Batch, AnswersEachLineInOrderAsTheSingleCommandsDo) {
  struct Case {
    std::string line;
    std::string command;  // the same request as a command; empty: an error is expected
    std::string error;    // part of the error message
  } const cases[] = {
      {R"({"voicings": {"key": "C", "chord": "maj", "tuning": "Standard", "fd": 2, "rs": 6, "strict": false}})",
       "voicings --key C --chord maj --tuning Standard --fd 2 --rs 6 --json", ""},
      {R"({"identify": {"tuning": "Standard", "picks": ["5:3", "4:2", "3:0"]}})",
       "identify --tuning Standard --json 5:3 4:2 3:0", ""},
      {"this is not JSON", "", "not JSON"},
      {R"({"chords": {}})", "", "unknown request: chords"},
      {R"({"voicings": {"key": "C"}})", "", "missing field: chord"},
      {R"({"voicings": {"key": "C", "chord": "maj", "tuning": "Standard", "fd": "2", "rs": 6}})", "",
       "fd must be a whole number"},
      {R"({"voicings": {"key": "C", "chord": "maj", "tuning": "Standard", "fd": 2, "rs": 6, "colour": 1}})", "",
       "unknown field: colour"},
      {R"({"voicings": {"key": "C", "chord": "nosuch", "tuning": "Standard", "fd": 2, "rs": 6}})", "",
       "unknown chord: nosuch"},
      // The STRICT filter of one line is not left to the next.
      {R"({"voicings": {"key": "C", "chord": "ninth", "tuning": "Twelve", "fd": 11, "rs": 12, "strict": true}})",
       "voicings --key C --chord ninth --tuning Twelve --fd 11 --rs 12 --strict --json", ""},
      {R"({"voicings": {"key": "E", "chord": "seconds", "tuning": "Cello", "fd": 3, "rs": 4}})",
       "voicings --key E --chord seconds --tuning Cello --fd 3 --rs 4 --json", ""},
      {R"({"identify": {"tuning": "Standard", "picks": ["6:0", "6:3"]}})", "", "would move the root"},
      {R"({"identify": {"tuning": "Standard", "picks": ["7:0"]}})", "", "off the fretboard"},
      {R"({"identify": {"tuning": "Standard", "picks": "5:3"}})", "", "picks must be a list of strings"},
      {R"({"identify": {"tuning": "Standard", "picks": ["5:3", "2:3", "1:0", "3:0"]}})",
       "identify --tuning Standard --json 5:3 2:3 1:0 3:0", ""},
      {R"({"shapes": {"key": "C", "chord": "maj", "tuning": "Standard"}})",
       "shapes --key C --chord maj --tuning Standard --json", ""},
      {R"({"shapes": {"key": "G", "chord": "maj", "tuning": "Standard", "bass": "any", "max-span": 5, )"
       R"("max-fret": 7, "limit": 0, "strict": true}})",
       "shapes --key G --chord maj --tuning Standard --bass any --max-span 5 --max-fret 7 --limit 0 --strict --json",
       ""},
      {R"({"shapes": {"key": "C", "chord": "maj", "tuning": "Standard", "max-fret": 30}})", "",
       "--max-fret out of range: 30"},
      {R"({"shapes": {"key": "C", "chord": "maj", "tuning": "Standard", "bass": "low"}})", "", "--bass"},
      // Spelling and capo of one line are not left to the next either.
      {R"({"voicings": {"key": "Db", "chord": "maj7", "tuning": "Standard", "fd": 2, "rs": 6, "spelling": "key", "capo": 2}})",
       "voicings --key Db --chord maj7 --tuning Standard --fd 2 --rs 6 --spelling key --capo 2 --json", ""},
      {R"({"voicings": {"key": "Db", "chord": "maj7", "tuning": "Standard", "fd": 2, "rs": 6}})",
       "voicings --key Db --chord maj7 --tuning Standard --fd 2 --rs 6 --json", ""},
      {R"({"identify": {"tuning": "Standard", "picks": ["6:6", "5:4", "4:3"], "spelling": "flats", "capo": 1}})",
       "identify --tuning Standard --json --spelling flats --capo 1 6:6 5:4 4:3", ""},
      {R"({"identify": {"tuning": "Standard", "picks": ["5:3"], "spelling": "german"}})", "", "unknown spelling: german"},
      {R"({"identify": {"tuning": "Standard", "picks": ["5:3"], "capo": 12}})", "", "capo out of range: 12"},
      {R"({"identify": {"tuning": "Standard", "picks": ["5:3"], "capo": "2"}})", "", "capo must be a whole number"},
  };
  BatchProcess batch(FRETWISE_CLI, kViews);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string answer = batch.Ask(c.line);
    const Json parsed = Json::parse(answer, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << answer;
    if (c.command.empty()) {
      ASSERT_TRUE(parsed.contains("error")) << answer;
      EXPECT_THAT(parsed["error"].get<std::string>(), ::testing::HasSubstr(c.error));
    } else {
      EXPECT_EQ(parsed, SingleCommand(c.command));
    }
  }
  EXPECT_EQ(batch.Finish(), 0);
}

// Sends lines that are empty, cut short, not UTF-8, very long or very deeply nested, and expects
// an error object for each. None of them may hold a line feed, because Ask would then send two
// requests but read one answer, and every later answer would be off by one.
TEST(Batch, ALineOfAnySizeOrBytesGivesOneLineBack) {
  // The string with a zero byte is given its length, 16, since the constructor would otherwise
  // stop at that byte. The line of 1 << 20 letters is 1 MiB, and the 100000 nested brackets would
  // exhaust the stack of a parser that recursed once per level.
  const std::vector<std::string> lines = {
      "",
      "{",
      std::string("{\"voi\0cings\": 1}", 16),
      "\xff\xfe\x80 not text",
      R"({"voicings": {"key": "C\u0000", "chord": "maj", "tuning": "Standard", "fd": 2, "rs": 6}})",
      R"({"voicings": {"key": "C", "chord": "maj", "tuning": "Standard", "fd": 99999999999, "rs": 6}})",
      std::string(1 << 20, 'x'),
      std::string(100000, '[') + std::string(100000, ']'),
      "{\"identify\": {\"tuning\": \"Standard\", \"picks\": [" + std::string(50000, ' ') + "]}}",
      R"(["voicings"])",
      R"({"voicings": {}, "identify": {}})",
  };
  BatchProcess batch(FRETWISE_CLI, kViews);
  for (const std::string& line : lines) {
    // Only the first 60 bytes go into the trace, or a failure would print a line of a megabyte.
    SCOPED_TRACE(line.substr(0, 60));
    const Json answer = Json::parse(batch.Ask(line), nullptr, false);
    // A discarded parse is not an object either, so this also catches a missing or broken answer.
    ASSERT_TRUE(answer.is_object());
    EXPECT_TRUE(answer.contains("error"));
  }
  // Still answering after all of them.
  const Json last = Json::parse(batch.Ask(R"({"identify": {"tuning": "Standard", "picks": ["6:0"]}})"));
  // The space at the end is part of the expected text.
  EXPECT_EQ(last["result"], "Intervals: 1 ");
  EXPECT_EQ(batch.Finish(), 0);
}

// A line past 1 MiB is refused unread with one answer naming it; names in
// errors are quoted to 80 bytes, a NUL shown, and a number past int is out of
// range, not a negative one.
TEST(Batch, ErrorsNameTheLineAndQuoteNamesShort) {
  BatchProcess batch(FRETWISE_CLI, kViews);
  const std::string longName(200000, 'n');
  struct Case {
    std::string line;
    std::string error;
  };
  const Case cases[] = {
      {"{\"voicings\": {\"key\": \"" + std::string((1 << 20) + 10, 'k') + "\"}}", "line 1 is longer than 1 MiB: not read"},
      {R"({"voicings": {"key": "C", "chord": ")" + longName + R"(", "tuning": "Standard", "fd": 2, "rs": 6}})",
       "unknown chord: " + std::string(80, 'n') + "..."},
      {R"({"voicings": {"key": "C", "chord": "ma\u0000j", "tuning": "Standard", "fd": 2, "rs": 6}})",
       "unknown chord: ma\\0j"},
      {R"({"voicings": {"key": "C", "chord": "maj", "tuning": "Standard", "fd": 18446744073709551615, "rs": 6}})",
       "voicings: fd out of range: 18446744073709551615"},
      {"{\"" + longName + "\": {}}", "unknown request: " + std::string(80, 'n') + "... (voicings, identify, shapes)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    const Json answer = Json::parse(batch.Ask(c.line), nullptr, false);
    ASSERT_TRUE(answer.is_object());
    EXPECT_EQ(answer.value("error", std::string()), c.error);
  }
  EXPECT_EQ(batch.Finish(), 0);
}

// One child stays up while its settings file is rewritten twice, so answers can change only if it
// reads the file again between lines.
TEST(Batch, AnEditedSettingsFileIsSeenByTheNextLine) {
  fretwise::testing::ScratchDir dir;
  const auto ini = dir / "FRETWISE.INI";
  fretwise::testing::WriteText(ini, "[Chords]\nmaj=1 3 5\n[Tunings]\nStandard=6 E2 A2 D3 G3 B3 E4\n");
  // In the standard tuning, string 5 at fret 3 is C, string 4 at fret 2 is E and the open string 3
  // is G: the notes 1 3 5 on C.
  const std::string triad = R"({"identify": {"tuning": "Standard", "picks": ["5:3", "4:2", "3:0"]}})";
  const std::string minorSix = R"({"voicings": {"key": "A", "chord": "m6", "tuning": "Standard", "fd": 2, "rs": 6}})";

  BatchProcess batch(FRETWISE_CLI, ini);
  EXPECT_EQ(Json::parse(batch.Ask(triad))["chord"], "Cmaj");
  // The failed lookup comes first on purpose: the same request must succeed once the chord has
  // been added, so the failure may not be remembered.
  EXPECT_THAT(batch.Ask(minorSix), ::testing::HasSubstr("unknown chord: m6"));

  // Renames maj to triad with the same intervals and adds m6, so one rewrite tests both a changed
  // name and a new entry.
  fretwise::testing::WriteText(ini, "[Chords]\ntriad=1 3 5\nm6=1 b3 5 6\n[Tunings]\nStandard=6 E2 A2 D3 G3 B3 E4\n");
  EXPECT_EQ(Json::parse(batch.Ask(triad))["chord"], "Ctriad");
  const Json view = Json::parse(batch.Ask(minorSix));
  // Fatal, because an error answer has no header and the const view must not be indexed by a
  // missing key.
  ASSERT_TRUE(view.contains("header")) << view.dump();
  EXPECT_EQ(view["header"][1], "Interval structure: 1 b3 5 6");

  // A retuned string is seen too, not only a new chord.
  fretwise::testing::WriteText(ini, "[Chords]\nm6=1 b3 5 6\n[Tunings]\nStandard=6 D2 A2 D3 G3 B3 E4\n");
  // Only string 6 went from E2 to D2, and the tuning kept its name, so a comparison of names alone
  // would miss the change.
  EXPECT_EQ(Json::parse(batch.Ask(minorSix))["header"][3], "Tuning = Standard (D2 A2 D3 G3 B3 E4)");
  EXPECT_EQ(batch.Finish(), 0);
}

TEST(Batch, ExtraArgumentsAreAUsageError) {
  // Run to its end with RunProgram, as BatchProcess has no way to pass further arguments. Exit
  // status 2 marks the usage error, and standard output stays empty.
  const auto run = fretwise::testing::RunProgram({FRETWISE_CLI, "--ini", kViews, "batch", "more"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
}

}  // namespace

namespace {

// Request lines of every kind, and the answers they got when the batch still
// parsed each line into a document and built each answer as one: the answers
// must stay byte for byte those. A deliberate change of the answers records
// them again:
//   fretwise-cli --ini view_worked_examples.ini batch <batch_requests.jsonl >batch_answers.jsonl
const std::string kRequests = std::string(FRETWISE_FIXTURES) + "/batch_requests.jsonl";
const std::string kAnswers = std::string(FRETWISE_FIXTURES) + "/batch_answers.jsonl";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  for (auto end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// The same request with the first letter of every text written as an escape,
// which only the JSON library reads.
std::string Escaped(const std::string& line) {
  std::string escaped;
  bool inText = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (inText && c == '\\') return {};
    if (inText && line[i - 1] == '"' && std::isalpha(static_cast<unsigned char>(c))) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", c);
      escaped += code;
    } else {
      escaped += c;
    }
    if (c == '"') inText = !inText;
  }
  return escaped;
}

TEST(Batch, AnswersStayByteForByteTheRecordedOnes) {
  const std::string requests = fretwise::testing::ReadText(kRequests);
  const std::vector<std::string> answers = Lines(fretwise::testing::ReadText(kAnswers));
  const std::vector<std::string> lines = Lines(requests);
  ASSERT_EQ(lines.size(), answers.size());
  {
    BatchProcess batch(FRETWISE_CLI, kViews);
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(batch.Ask(lines[i]), answers[i]) << lines[i];
    EXPECT_EQ(batch.Finish(), 0);
  }
  // All at once: the answers gathered before they are written are the same.
  BatchProcess batch(FRETWISE_CLI, kViews);
  EXPECT_EQ(Lines(batch.AskAll(requests)), answers);
  EXPECT_EQ(batch.Finish(), 0);
}

// A script may send a line and the start of the next before it waits for the
// first answer: the answer comes before the rest of the line does.
TEST(Batch, AnAnswerIsWrittenBeforeTheBatchWaitsForMoreInput) {
  const std::vector<std::string> lines = Lines(fretwise::testing::ReadText(kRequests));
  const std::vector<std::string> answers = Lines(fretwise::testing::ReadText(kAnswers));
  BatchProcess batch(FRETWISE_CLI, kViews);
  batch.Send(lines[0] + '\n' + lines[1].substr(0, 20));
  EXPECT_EQ(batch.ReadLine(), answers[0]);
  batch.Send(lines[1].substr(20) + '\n');
  EXPECT_EQ(batch.ReadLine(), answers[1]);
  EXPECT_EQ(batch.Finish(), 0);
}

TEST(Batch, ALineReadInPlaceAndThroughTheLibraryGetsOneAnswer) {
  const std::vector<std::string> lines = Lines(fretwise::testing::ReadText(kRequests));
  BatchProcess batch(FRETWISE_CLI, kViews);
  int compared = 0;
  for (const std::string& line : lines) {
    const std::string escaped = Escaped(line);
    if (escaped.empty() || escaped == line) continue;
    SCOPED_TRACE(line);
    const std::string answer = batch.Ask(line);
    EXPECT_EQ(batch.Ask(escaped), answer);
    // And every answer is what the library itself writes for its tree.
    const auto tree = nlohmann::ordered_json::parse(answer, nullptr, false);
    ASSERT_FALSE(tree.is_discarded()) << answer;
    EXPECT_EQ(tree.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace), answer);
    ++compared;
  }
  EXPECT_GT(compared, 40);
  EXPECT_EQ(batch.Finish(), 0);
}

}  // namespace

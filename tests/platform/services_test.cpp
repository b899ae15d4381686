/*
 * Runs a log of reports and an inbox of push messages against real files in a temporary folder and
 * judges them by what the disk holds afterwards. Where many reports are sent, their names are
 * gathered in `sent` and compared with the file's lines once the queue has run dry or the object
 * is destroyed. Disk trouble comes from a `WriteInterceptor` that throws or from a limit on file
 * size, and it lasts as long as those objects live, so scopes decide when room returns.
 */
#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "platform/services/push_inbox.h"
#include "platform/services/report_file.h"
#include "tests/platform/support/platform_test.h"
#include "tests/platform/support/report_lines.h"

namespace tessaly::test {
namespace {

using platform::PushInbox;
using platform::PushMessage;
using platform::ReportFile;
using testing::ElementsAre;
using testing::HasSubstr;

using ReportFileTest = PlatformTest;

// The file is read after the inner scope ends, so destroying the object must have written all that
// was tracked. The byte 0xFF is not valid UTF-8 and becomes the replacement character; infinity
// has no form in JSON and becomes null. The property keeps b before a, so its text must not pass
// through an object that sorts its keys.
TEST_F(ReportFileTest, WritesALineOfJsonForEachReportWhateverItHolds) {
  {
    ReportFile reports(temp / "Reports/a.jsonl");
    reports.Track("bare", {});
    reports.Track("full", {{"text", "a\n\"b\"\xff"},
                           {"int", 3},
                           {"float", 0.5f},
                           {"flag", true},
                           {"none", {}},
                           {"endless", INFINITY}});
    reports.SetUserProperty("origin", platform::JsonText{R"({"b":1,"a":2})"});
  }
  EXPECT_EQ(platform::ReadTextFile(temp / "Reports/a.jsonl"),
            R"({"event":"bare","params":{}}
{"event":"full","params":{"text":"a\n\"b\"�","int":3,"float":0.5,"flag":true,"none":null,"endless":null}}
{"property":"origin","value":{"b":1,"a":2}}
)");
}

TEST_F(ReportFileTest, KeepsTheOrderOfManyReports) {
  std::vector<std::string> sent;
  {
    ReportFile reports(temp / "a.jsonl");
    for (int i = 0; i < 5000; ++i) reports.Track(sent.emplace_back(std::to_string(i)), {});
  }
  EXPECT_EQ(ReportLines(temp / "a.jsonl"), sent);
}

TEST_F(ReportFileTest, AFullFileMovesAsideAndOnlyOneOldFileIsKept) {
  for (const char* name : {"1", "2", "3", "4", "5"}) {
    // A line with a name of one character is 26 bytes with its newline. Reports 1 and 2 make 52,
    // past the 40, so 3 begins a new file; 5 does so again, and the file with 3 and 4 replaces the
    // one with 1 and 2.
    ReportFile(temp / "a.jsonl", /*limitBytes=*/40).Track(name, {});
  }
  EXPECT_THAT(ReportLines(temp / "a.1.jsonl"), ElementsAre("3", "4"));
  EXPECT_THAT(ReportLines(temp / "a.jsonl"), ElementsAre("5"));
}

/// The names of the reports in a file, which must be whole lines of JSON, each ended.
std::vector<std::string> WholeLines(const std::filesystem::path& file) {
  const std::string text = platform::ReadTextFile(file).value_or("");
  EXPECT_TRUE(text.empty() || text.ends_with('\n')) << text.substr(text.rfind('\n') + 1);
  std::vector<std::string> names;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // A bad line is recorded as a failure and skipped, so the rest are still checked. A line
    // without `event`, such as a user property's, counts as bad here.
    try {
      names.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what() << " in " << line;
    }
  }
  return names;
}

/// Leaves the file, and every other, no room beyond a size, as a full disk would: the write that
/// crosses it is cut short, and the next one fails.
class FileSizeLimit {
 public:
  // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error instead, so
  // this must come before the limit that the body sets.
  explicit FileSizeLimit(rlim_t bytes) : _signal(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_before);
    // Just the soft limit is lowered: a process without privileges cannot raise a hard limit
    // again, and the destructor has to restore the old state.
    const rlimit limit{.rlim_cur = bytes, .rlim_max = _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    // The limit goes first, so that it is never in force while the signal has its old effect.
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _signal);
  }

 private:
  rlimit _before{};
  void (*_signal)(int);
};

TEST_F(ReportFileTest, OnADiskWithRoomEveryReportIsWrittenHoweverManyWaitAndHoweverLong) {
  const std::filesystem::path file = temp / "a.jsonl";
  const struct {
    const char* name;
    int count;
    std::size_t padBytes;
  } cases[] = {
      {"1,501 reports of 1 KB taken at once", 1501, 1000},
      {"one report over the bound of those held back", 1, ReportFile::kMaxHeldBytes + 1000},
  };
  for (const auto& reports : cases) {
    SCOPED_TRACE(reports.name);
    std::filesystem::remove(file);
    const std::string pad(reports.padBytes, 'x');
    std::vector<std::string> sent;
    {
      ReportFile sink(file);
      // The first write waits until all the rest are queued, which the next flush takes at once.
      std::promise<void> queued;
      const std::shared_future<void> allQueued = queued.get_future().share();
      // The wait blocks whichever thread makes the write. It must not be this one, which has yet
      // to queue the reports and call `set_value`; a report written inside `Track` would hang the
      // test.
      const platform::WriteInterceptor slow([&](const platform::Path&) { allQueued.wait(); });
      sink.Track(sent.emplace_back("first"), {});
      for (int i = 0; i < reports.count; ++i) {
        sink.Track(sent.emplace_back(std::to_string(i)), {{"pad", pad}});
      }
      queued.set_value();
      RunUntilIdle();
    }
    EXPECT_EQ(WholeLines(file), sent);
  }
  EXPECT_EQ(log.complaints(), "");
}

TEST_F(ReportFileTest, WarnsOnceWhileItCannotWriteAndThenWritesWhatItHeld) {
  platform::CreateFolder(temp / "a.jsonl");
  ReportFile reports(temp / "a.jsonl");
  for (const char* name : {"held", "held too"}) {
    reports.Track(name, {});
    RunUntilIdle();
  }
  EXPECT_EQ(log.Count("Reports are kept in memory"), 1);

  std::filesystem::remove(temp / "a.jsonl");
  reports.Track("kept", {});
  RunUntilIdle();
  EXPECT_THAT(ReportLines(temp / "a.jsonl"), ElementsAre("held", "held too", "kept"));
}

TEST_F(ReportFileTest, ADiskThatFillsGetsWholeLinesAndTheRestInOrderOnceThereIsRoom) {
  const std::filesystem::path file = temp / "a.jsonl";
  struct FillingDisk {
    const char* name;
    std::function<std::shared_ptr<void>()> fill;
    /// A report that another program appends as the disk fills, or null.
    const char* other = nullptr;
  };
  const FillingDisk disks[] = {
      {"a disk that takes no write",
       [&] {
         return std::make_shared<platform::WriteInterceptor>([&](const platform::Path& path) {
           if (path == file) throw platform::FileError("Cannot write: no space left on device");
         });
       }},
      {"a disk that takes part of a write",
       [&] {
         // Not a whole number of lines, so that a write is cut in the middle of one.
         return std::make_shared<FileSizeLimit>(file_size(file) + 45);
       }},
      {"a disk that takes part of a write, just after another program appended a line",
       [&] {
         // Members are destroyed in reverse, so the interceptor, whose function refers to `limit`,
         // goes before it.
         struct AppendThenFill {
           std::optional<FileSizeLimit> limit;
           std::optional<platform::WriteInterceptor> append;
         };
         auto disk = std::make_shared<AppendThenFill>();
         disk->append.emplace([&file, &limit = disk->limit](const platform::Path& path) {
           if (path != file || limit) return;
           std::ofstream(file, std::ios::app) << R"({"event":"other","params":{}})"
                                                 "\n";
           // Less than a line, so that the very next write is cut short.
           limit.emplace(file_size(file) + 10);
         });
         return disk;
       },
       "other"},
  };
  for (const FillingDisk& disk : disks) {
    SCOPED_TRACE(disk.name);
    std::filesystem::remove(file);
    std::vector<std::string> sent;
    const auto send = [&](ReportFile& reports, const std::string& name) {
      reports.Track(sent.emplace_back(name), {});
    };
    ReportFile reports(file);
    send(reports, "before");
    RunUntilIdle();
    // The other program's line is appended at the first write after "before", so it is expected
    // ahead of the held reports.
    if (disk.other) sent.emplace_back(disk.other);
    {
      const auto full = disk.fill();
      for (int i = 0; i < 20; ++i) {
        send(reports, "during " + std::to_string(i));
        if (i % 5 == 0) RunUntilIdle();
      }
      RunUntilIdle();
      // The disk is still full here, so the piece of a cut write must already have been taken off
      // again. What is there must be the beginning of `sent`, with nothing skipped.
      const std::vector<std::string> written = WholeLines(file);
      EXPECT_LT(written.size(), sent.size());
      EXPECT_TRUE(std::equal(written.begin(), written.end(), sent.begin()));
    }
    send(reports, "after");
    RunUntilIdle();
    EXPECT_EQ(WholeLines(file), sent);
  }
  EXPECT_EQ(log.Count("Reports are kept in memory"), std::size(disks));
}

TEST_F(ReportFileTest, BeyondItsBoundTheNewestReportsAreDroppedAndEachIsCountedInTheLog) {
  const std::filesystem::path file = temp / "a.jsonl";
  const std::string pad(1000, 'x');
  std::vector<std::string> sent;
  {
    ReportFile reports(file);
    {
      const platform::WriteInterceptor full([&](const platform::Path& path) {
        if (path == file) throw platform::FileError("Cannot write: no space left on device");
      });
      for (int i = 0; sent.size() * pad.size() < 2 * ReportFile::kMaxHeldBytes; ++i) {
        reports.Track(sent.emplace_back(std::to_string(i)), {{"pad", pad}});
      }
      RunUntilIdle();
    }
    reports.Track("after", {});
    RunUntilIdle();
  }
  const std::vector<std::string> written = WholeLines(file);
  ASSERT_GT(written.size(), 1u);
  EXPECT_EQ(written.back(), "after");
  const auto held = static_cast<std::ptrdiff_t>(written.size() - 1);
  // A held line is the 1,000 bytes of pad and nearly 40 of JSON and name around it, so the bound
  // divided by 1,040 estimates how many fit.
  EXPECT_NEAR(static_cast<double>(held), ReportFile::kMaxHeldBytes / (pad.size() + 40.0), 20);
  EXPECT_TRUE(std::equal(written.begin(), written.end() - 1, sent.begin()));
  // Each time some are dropped, the log counts them, and the spell's sum so far.
  std::size_t counted = 0;
  std::string last;
  for (const std::string& line : log.lines()) {
    const std::size_t at = line.find(" reports are dropped, ");
    if (at == line.npos) continue;
    // Searches backwards from the phrase for the last character that is no digit. In ": 12 reports
    // are dropped, " the phrase starts at 4, the last non-digit is at 1, and the number is read
    // from 2 up to 4.
    const std::size_t begin = line.find_last_not_of("0123456789", at - 1) + 1;
    counted += std::stoul(line.substr(begin, at - begin));
    last = line;
  }
  const std::size_t dropped = sent.size() - held;
  EXPECT_EQ(counted, dropped);
  EXPECT_THAT(last, HasSubstr(fmt::format(", {} since", dropped)));
}

// What follows the last newline is cut off, which is the whole file where there is no newline. The
// last row guards the other side: a file that ends properly loses nothing.
TEST_F(ReportFileTest, ALineThatAKilledGameLeftTornIsCutOffBeforeTheNextIsWritten) {
  const std::filesystem::path file = temp / "a.jsonl";
  const struct {
    const char* left;
    std::vector<std::string> kept;
  } cases[] = {
      {R"({"event":"whole","params":{}})"
       "\n"
       R"({"event":"to)",
       {"whole", "next"}},
      {R"({"event":"to)", {"next"}},
      {R"({"event":"whole","params":{}})"
       "\n",
       {"whole", "next"}},
  };
  for (const auto& torn : cases) {
    SCOPED_TRACE(torn.left);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << torn.left;
    {
      ReportFile reports(file);
      reports.Track("next", {});
    }
    EXPECT_EQ(WholeLines(file), torn.kept);
  }
}

using PushInboxTest = PlatformTest;

TEST_F(PushInboxTest, WaitsForAHalfWrittenMessageAndDeliversItOnce) {
  PushInbox inbox;
  std::vector<PushMessage> received;
  inbox.Subscribe(
      inbox, [](const std::string&) {}, [&](PushMessage message) { received.push_back(message); });

  // A writer's file under its own name is whole only once it takes the message's name.
  const platform::Path writers = PushInbox::folder() / ".claim-0123456789abcdef-b.json";
  platform::WriteFileAtomically(writers, R"({"from": "another writer"})");
  // And the empty file with which it claims that name, where it can neither link nor rename so.
  const platform::Path claimed = PushInbox::folder() / "b.json";
  platform::WriteFileAtomically(claimed, "");
  // The stream stays open with half the JSON flushed, so for two frames the inbox meets a file
  // that does not parse. It must neither deliver nor remove it until the rest has arrived.
  std::ofstream file(PushInbox::folder() / "a.json");
  file << R"({"from": "me", "data": {"z": "1",)" << std::flush;
  RunFrames(2);
  file << R"( "a": 2}})" << std::flush;
  RunSeconds(1);

  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].from, "me");
  EXPECT_EQ(received[0].data, (PushMessage::Data{{"z", "1"}, {"a", "2"}}));
  // `remove` returns true for a file that was there, so the inbox has left both of the writer's
  // files alone. The folder is empty after that, so the delivered message's own file is gone.
  EXPECT_TRUE(std::filesystem::remove(writers));
  EXPECT_TRUE(std::filesystem::remove(claimed));
  EXPECT_TRUE(is_empty(PushInbox::folder()));
}

}  // namespace
}  // namespace tessaly::test

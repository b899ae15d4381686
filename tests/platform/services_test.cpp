#include <cmath>
#include <fstream>

#include <gmock/gmock.h>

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

using ReportFileTest = PlatformTest;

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
    ReportFile(temp / "a.jsonl", /*limitBytes=*/40).Track(name, {});
  }
  EXPECT_THAT(ReportLines(temp / "a.1.jsonl"), ElementsAre("3", "4"));
  EXPECT_THAT(ReportLines(temp / "a.jsonl"), ElementsAre("5"));
}

TEST_F(ReportFileTest, WarnsOnceWhileItCannotWriteAndThenRecovers) {
  platform::CreateFolder(temp / "a.jsonl");
  ReportFile reports(temp / "a.jsonl");
  for (const char* name : {"lost", "lost too"}) {
    reports.Track(name, {});
    RunUntilIdle();
  }
  EXPECT_EQ(log.Count("Reports are lost"), 1);

  std::filesystem::remove(temp / "a.jsonl");
  reports.Track("kept", {});
  RunUntilIdle();
  EXPECT_THAT(ReportLines(temp / "a.jsonl"), ElementsAre("kept"));
}

using PushInboxTest = PlatformTest;

TEST_F(PushInboxTest, WaitsForAHalfWrittenMessageAndDeliversItOnce) {
  PushInbox inbox;
  std::vector<PushMessage> received;
  inbox.Subscribe(
      inbox, [](const std::string&) {}, [&](PushMessage message) { received.push_back(message); });

  std::ofstream file(PushInbox::folder() / "a.json");
  file << R"({"from": "me", "data": {"z": "1",)" << std::flush;
  RunFrames(2);
  file << R"( "a": 2}})" << std::flush;
  RunSeconds(1);

  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].from, "me");
  EXPECT_EQ(received[0].data, (PushMessage::Data{{"z", "1"}, {"a", "2"}}));
  EXPECT_TRUE(is_empty(PushInbox::folder()));
}

}  // namespace
}  // namespace tessaly::test

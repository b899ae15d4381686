/*
 * Runs a real server on a temporary folder and questions it through an HTTP client that trusts the
 * server's own certificate authority. The tests read JSON lists and follow the addresses in them
 * to images and packages. What must outlast a run, such as the salt and the ports, sits in the
 * folder, so the restart tests destroy the server and build another on the same folder. The clock
 * is fixed, which makes the daily feed repeatable. The last test changes answers through an
 * interceptor to produce errors, cut replies and stalled ones.
 */
#include "sample/sample_server.h"

#include <future>
#include <set>

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/codecs/image_codecs.h"
#include "platform/files/files.h"
#include "platform/formats/md5.h"
#include "platform/formats/zip.h"
#include "sample/http/https_server.h"
#include "tests/platform/support/temp_folder.h"

namespace tessaly::sample {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr auto kToday = std::chrono::year(2026) / 3 / 15;
constexpr char kLaunch[] = "/client/init_data/";

// The set sorts the values and drops repeats, so ElementsAre can list the distinct values in
// order, and a set as large as its list proves that nothing occurred twice. A record without the
// key throws.
std::set<json> ValuesOf(const json& records, const char* key) {
  std::set<json> values;
  for (const json& record : records) values.insert(record.at(key));
  return values;
}

class SampleServerTest : public testing::Test {
 protected:
  SampleServerTest() { Restart(); }

  // emplace destroys the running server before it builds the next, so the two never compete for
  // ports or files. The folder stays, and with it what the former run saved.
  void Restart() {
    _server.emplace(_folder / "server", [] { return kToday; });
  }

  // The certificate file comes from the current server, so one must be running when a client is
  // made, even for an older address. The read timeout of 300 seconds is far longer than the waits
  // in these tests, so a stalled answer does not end as a timeout.
  httplib::Client Client(const std::string& address) const {
    httplib::Client client(address);
    client.set_ca_cert_path(_server->caFile());
    client.set_read_timeout(300);
    client.set_keep_alive(true);
    return client;
  }
  httplib::Client Client() const { return Client(_server->address()); }

  /// Takes a path, or a whole address on the server.
  std::string Get(std::string path) const {
    // The lists can hold whole addresses, but the client is already bound to the server and needs
    // just the path.
    if (path.starts_with(_server->address())) path.erase(0, _server->address().size());
    const auto result = Client().Get(path);
    // Throwing here lets callers use the body unchecked. Tests that expect another status or a
    // failed read go through Client() instead.
    if (!result || result->status != 200) throw std::runtime_error("No answer to " + path);
    return result->body;
  }

  json Pictures(const std::string& query) const {
    return json::parse(Get("/client/" + query)).at("data");
  }

  // The wrong password is tried first, to show that the archive really depends on it. A failed
  // ASSERT in here ends this helper but not the test that called it.
  void ExpectStarterPackageOpens() const {
    const json picture = Pictures("category_paints/?category_id=1&limit=1").at(0);
    ASSERT_EQ(picture["paint_id"], kStarterPictureId);
    const test::TempFolder unpacked;
    const std::string archive = Get(picture["zip_file_v2"]);
    EXPECT_ANY_THROW(platform::ExtractZip(platform::AsBytes(archive), unpacked.path(), "wrong"));
    platform::ExtractZip(platform::AsBytes(archive), unpacked.path(),
                         platform::Md5Hex(std::string(kStarterPictureId) + _server->packageSalt()));
    EXPECT_TRUE(fs::exists(unpacked / "detail.json"));
  }

  // Declared before the server and so destroyed after it: the server's files are still there while
  // it shuts down.
  test::TempFolder _folder;
  std::optional<SampleServer> _server;
};

TEST_F(SampleServerTest, PublishesEveryKindOfBannerAndPicture) {
  const json launch = json::parse(Get(kLaunch));
  EXPECT_THAT(ValuesOf(launch["banner"], "type"), ElementsAre(1, 2, 3, 4, 5, 6));
  for (const json& banner : launch["banner"]) {
    const Bitmap image = platform::DecodeImage(platform::AsBytes(Get(banner["image"])));
    EXPECT_GT(image.width, 2 * image.height);
  }

  EXPECT_THAT(ValuesOf(launch["category"], "category_name"), IsSupersetOf({"For You", "New"}));
  for (const json& category : launch["category"]) {
    EXPECT_GE(Pictures("category_paints/?category_id=" + category["id"].dump()).size(), 12)
        << category;
  }

  const json page = Pictures("category_paints/?category_id=1&limit=60&offset=0");
  EXPECT_THAT(ValuesOf(page, "size"), ElementsAre("normal", "wallpaper"));
  EXPECT_THAT(ValuesOf(page, "color"), ElementsAre("colored", "plain"));
  EXPECT_THAT(ValuesOf(page, "unlock_type"), ElementsAre(0, 1, 2));
  EXPECT_THAT(ValuesOf(page, "corner_marker"), ElementsAre(4, 5, 9));
  // The search compares the projected size field. The thumbnail must be a square of 512 even for a
  // wallpaper.
  const auto wallpaper = std::ranges::find(
      page, "wallpaper", [](const json& entry) { return entry["size"].get<std::string>(); });
  const Bitmap thumbnail = platform::DecodeImage(platform::AsBytes(Get((*wallpaper)["i512_url"])));
  EXPECT_EQ(std::pair(thumbnail.width, thumbnail.height), std::pair(512, 512));
}

TEST_F(SampleServerTest, PagesThroughAListWithoutRepeats) {
  json all;
  std::vector<std::size_t> sizes;
  for (const char* offset : {"0", "60", "120", "999"}) {
    const json page =
        Pictures(std::string("category_paints/?category_id=1&limit=60&offset=") + offset);
    sizes.push_back(page.size());
    for (const json& picture : page) all.push_back(picture);
  }
  // Offset 120 leaves the last 11 of 131 pictures, and offset 999 lies past the end, which must
  // give an empty page and not an error.
  EXPECT_THAT(sizes, ElementsAre(60, 60, 11, 0));
  EXPECT_EQ(ValuesOf(all, "paint_id").size(), all.size());
  EXPECT_EQ(Pictures("category_paints/?category_id=0&limit=1").at(0), all[0]);
  EXPECT_EQ(Pictures("category_paints/?category_id=99"), json::array());
}

TEST_F(SampleServerTest, TheDailyFeedGoesBackFromTodayOneDayAtATime) {
  const json feed = Pictures("daily_paints/?limit=999");
  EXPECT_GE(feed.size(), 92);
  EXPECT_EQ(ValuesOf(feed, "paint_id").size(), feed.size());
  std::chrono::sys_days day = kToday;
  for (const json& picture : feed) {
    // The date is in seconds, and the division drops the time of day and leaves a day number. The
    // postfix decrement compares first and steps back afterwards, so entry 0 is held against today
    // and entry 3 against three days earlier.
    EXPECT_EQ(picture["online_date"].get<std::int64_t>() / 86'400,
              (day--).time_since_epoch().count());
  }
  // An unknown id is passed over without spoiling the answer for the other one.
  EXPECT_EQ(Pictures("one_paint//?id1=nothing-1&id2=" + feed[3]["paint_id"].get<std::string>()),
            json::array({feed[3]}));
}

TEST_F(SampleServerTest, AnswersTheStatisticsAndDeepLinkPosts) {
  const auto post = [&](const char* path) {
    return json::parse(Client().Post(path, "{}", "application/json")->body);
  };
  const json statistics = post("/api/appsflyer/stat/log");
  EXPECT_EQ(statistics.at("c"), 0);
  // The field holds JSON as text inside JSON, so it takes a second parse.
  EXPECT_TRUE(json::parse(statistics.at("d").get<std::string>()).at("id").is_string());
  EXPECT_EQ(post("/api/deeplink/query").at("data"), "");
}

TEST_F(SampleServerTest, ServesNothingButItsOwnFiles) {
  // These paths climb out of a folder with dots or bend the name of a picture. A lenient number
  // parser would read 01 as 1 and answer with a picture.
  for (const char* path :
       {"/", "/key.pem", "/thumbnails/../../key.pem", "/../thumbnails/starter-1.png",
        "/thumbnails/starter-01.png", "/thumbnails/mandala--1.png", "/packages/v3/starter-1.zip",
        "/packages/v2/mosaic-900000.zip"}) {
    EXPECT_EQ(Client().Get(path)->status, 404) << path;
  }
}

TEST_F(SampleServerTest, KeepsItsIdentityPrivateAndTheSameFromRunToRun) {
  // std::tuple deduces values and not references, so the first identity survives the server that
  // Restart destroys.
  const auto identity = [&] {
    return std::tuple(_server->address(), _server->packageSalt(),
                      platform::ReadTextFile(_server->caFile()));
  };
  const auto first = identity();
  // This connection stays open across the restart, so the server has to shut down despite an idle
  // client and the next one has to get the same port.
  httplib::Client idle = Client();
  ASSERT_TRUE(idle.Get(kLaunch));
  Restart();
  EXPECT_EQ(identity(), first);
  for (const auto& entry : fs::recursive_directory_iterator(_folder.path())) {
    // Once the owner's bits are masked out nothing may be left: mode 0600 passes, while 0640
    // leaves the group's read bit and fails.
    EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry;
  }
}

TEST_F(SampleServerTest, RecoversFromDamagedFiles) {
  ExpectStarterPackageOpens();
  // The files are damaged under a running server, and the restart has to cope with them. The
  // helper asks the new server for its salt and certificate, so these may differ from the old
  // ones.
  for (const char* name : {"key.pem", "salt.txt", "ports.txt"}) {
    platform::WriteFileAtomically(_folder / "server" / name, "damaged");
  }
  Restart();
  ExpectStarterPackageOpens();
}

TEST_F(SampleServerTest, AddressesGivenOutWhileItsPortWasTakenKeepWorking) {
  const std::string first = _server->address();
  // The server must let go of its port before the squatter can take it.
  _server.reset();
  {
    HttpsServer squatter(Credentials::Generate());
    // The port follows the last colon, as the scheme has a colon of its own.
    squatter.Listen(std::stoi(first.substr(first.rfind(':') + 1)));
    Restart();
  }
  const std::string second = _server->address();
  EXPECT_NE(second, first);

  // The squatter ended with its block, so the first port is free again. The server must return to
  // it and still answer on the second, which clients may have been given in the meantime.
  Restart();
  EXPECT_EQ(_server->address(), first);
  EXPECT_TRUE(Client(first).Get(kLaunch));
  EXPECT_TRUE(Client(second).Get(kLaunch));
}

TEST_F(SampleServerTest, OnAFullDiskItStartsOnAPortThatItDoesNotKeepWhileItsOwnIsTaken) {
  const std::string kept = _server->address();
  const std::optional<std::string> ports = platform::ReadTextFile(_folder / "server/ports.txt");
  _server.reset();
  {
    HttpsServer squatter(Credentials::Generate());
    squatter.Listen(std::stoi(kept.substr(kept.rfind(':') + 1)));
    // The interceptor lasts until the end of the block, so the restart inside meets failing writes
    // and the one after it does not.
    const platform::WriteInterceptor fullDisk([](const platform::Path& file) {
      throw platform::FileError("Cannot write " + file.string() + ": No space left on device",
                                std::make_error_code(std::errc::no_space_on_device));
    });
    Restart();
    EXPECT_NE(_server->address(), kept);
    EXPECT_TRUE(Client().Get(kLaunch));
  }
  // The stopgap port must leave no trace in the ports file, or the next start would not go back to
  // the kept one.
  EXPECT_EQ(platform::ReadTextFile(_folder / "server/ports.txt"), ports);
  Restart();
  EXPECT_EQ(_server->address(), kept);
}

TEST_F(SampleServerTest, AnInterceptorCanReplaceCutAndStallAnswers) {
  _server->Intercept([](const Request& request, Answer& answer) {
    // Assigning a whole Answer also resets the fields that are not named here.
    answer = {.status = 503, .body = request.query.at("say")};
  });
  const auto replaced = Client().Get("/anything?say=busy");
  EXPECT_EQ(std::pair(replaced->status, replaced->body), std::pair(503, std::string("busy")));

  _server->Intercept([](const Request&, Answer& answer) { answer.cutAfter = 10; });
  EXPECT_EQ(Client().Get(kLaunch).error(), httplib::Error::Read);

  // The round with stop set destroys the server, so it has to come last.
  for (const bool stop : {false, true}) {
    std::promise<void> arrived;
    // The promise belongs to one round and can be set once, so each round sends a single request.
    // It reports that the request has arrived, and the wait of 30 milliseconds then shows that the
    // answer is being held.
    _server->Intercept([&](const Request&, Answer& answer) {
      answer.stall = true;
      arrived.set_value();
    });
    httplib::Client client = Client();
    auto answered = std::async(std::launch::async, [&] { return bool(client.Get(kLaunch)); });
    arrived.get_future().wait();
    EXPECT_EQ(answered.wait_for(std::chrono::milliseconds(30)), std::future_status::timeout);
    stop ? _server.reset() : _server->Intercept(nullptr);
    // get() stands first so that both rounds wait for the request to end. Lifting the interceptor
    // must deliver the answer, while stopping the server may end the request either way.
    EXPECT_TRUE(answered.get() || stop);
  }
}

}  // namespace
}  // namespace tessaly::sample

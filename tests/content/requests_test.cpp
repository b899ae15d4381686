/*
 * Tests queued HTTP requests against a local server: how many run at once, when they are retried,
 * what disposal does, and how an image body becomes a bitmap or a texture. A request is built with
 * a priority, run through its task and then read for its state and results; disposing it makes it
 * ready for another run. Watch lets a test change the server's answers and count the requests that
 * arrive.
 */
#include <gmock/gmock.h>

#include "content/requests/http_request.h"
#include "platform/codecs/image_codecs.h"
#include "tests/content/support/content_test.h"

namespace tessaly::content {
namespace {

using State = BaseQueuedRequest::State;

class RequestTest : public test::ContentTest {
 protected:
  // The type parameter picks the plain or the texture request. The address is only set here;
  // nothing is sent until Run.
  template <class T = HttpRequest>
  std::shared_ptr<T> Build(int priority = 0, const std::string& path = "/client/init_data/") {
    auto request = requests().BuildRequest<T>(priority);
    request->url = settings.server + path;
    return request;
  }
};

TEST_F(RequestTest, EachLevelRunsItsTenNewestAndHoldsUpNoOther) {
  std::vector<std::shared_ptr<HttpRequest>> images;
  // Priorities 5 and 7 alternate but share one level with ten places, so the eleventh request
  // leaves one waiting. It is images[0], the oldest. The urgent one at -2 belongs to another level
  // and starts regardless.
  for (int i = 0; i < 11; ++i) images.emplace_back(Build(i % 2 ? 5 : 7))->Run().Detach();
  const auto urgent = Build(-2);
  urgent->Run().Detach();

  RunFrames();
  EXPECT_EQ(urgent->state(), State::Running);
  EXPECT_EQ(images[0]->state(), State::Pending);
  for (int i = 1; i < 11; ++i) EXPECT_EQ(images[i]->state(), State::Running) << i;

  // Finishes only if the others give up their places when they are done.
  Await(images[0]->task());
  EXPECT_TRUE(images[0]->succeeded());
  EXPECT_EQ(images[0]->progress(), 1);
}

TEST_F(RequestTest, OnlyAnAttemptWithoutAnAnswerIsRetried) {
  struct Case {
    sample::Answer answer;
    int retryTimes;
    std::size_t attempts;
    const char* warning;
  };
  // A body cut after 3 of its 6 bytes counts as no answer: 1 attempt plus 3 retries makes 4. A 404
  // is an answer, so it is not repeated although retries are allowed.
  const Case cases[] = {
      {{.body = "abcdef", .cutAfter = 3}, 3, 4, "connection error"},
      {{.status = 404}, 3, 1, "finished with error"},
      {{.stall = true}, 0, 1, "connection error"},
  };
  for (const Case& bad : cases) {
    Watch([answer = bad.answer](const auto&, sample::Answer& sent) { sent = answer; });
    const int warnings = log.Count(bad.warning);
    const auto request = Build();
    request->retryTimes = bad.retryTimes;
    if (bad.answer.stall) request->timeOutSeconds = 1;
    Await(request->Run());

    EXPECT_EQ(request->data(), nullptr);
    EXPECT_EQ(request->progress(), 0);
    // One warning for the whole request, not one for each attempt.
    EXPECT_EQ(log.Count(bad.warning), warnings + 1);
    // On a busy machine, the time may run out before the server has even seen the request.
    if (!bad.answer.stall) EXPECT_EQ(served().size(), bad.attempts);
  }
}

TEST_F(RequestTest, WithoutALimitItRetriesUntilItIsAnswered) {
  // The counter is behind a pointer, so copies of the callback share it and a lambda that is not
  // mutable can still lower it.
  Watch([failures = std::make_shared<int>(6)](const auto&, sample::Answer& answer) {
    if ((*failures)-- > 0) answer.cutAfter = 1;
  });
  const auto request = Build();
  request->retryTimes = HttpRequest::INFINIT_TIMES;
  Await(request->Run());
  EXPECT_TRUE(request->succeeded());
  // Six answers are cut short and the seventh is whole.
  EXPECT_EQ(served().size(), 7u);
}

TEST_F(RequestTest, DisposingCancelsTheRunAndFreesItsSlot) {
  const auto request = Build();
  EXPECT_TRUE(request->task().done());
  // More rounds than the level has places: if disposal kept a place each time, ten rounds would
  // use them up and the last run would never finish.
  for (int round = 0; round < 24; ++round) {
    const Task<> run = request->Run();
    // A request can have only one run at a time. The refusal must not disturb the one under way.
    EXPECT_THROW(request->Run().Detach(), WebRequestException);
    // Even rounds dispose of the request before any frame has run, odd rounds after one frame.
    RunFrames(round % 2);
    request->Dispose();
    EXPECT_TRUE(run.done());
    EXPECT_FALSE(request->succeeded());
  }
  Await(request->Run());
  EXPECT_TRUE(request->succeeded());
}

// Takes the pointer by value, so the request lives as long as the coroutine, which outlasts the
// caller's expression.
Task<int> FetchTwice(std::shared_ptr<HttpRequest> request) {
  co_await request->Run();
  const int first = request->succeeded();
  // Runs as soon as the first wait ends, so the second run begins before the automatic disposal
  // that the first one left due.
  request->Dispose();
  co_await request->Run();
  co_return first + request->succeeded();
}

TEST_F(RequestTest, AutomaticDisposalComesAfterTheWaitersAndSparesTheirNextRun) {
  const auto request = Build();
  request->autoDispose = true;
  // The result is 2 only if the waiter could read the first outcome and the second run was not
  // cancelled by the first one's disposal.
  EXPECT_EQ(Await(FetchTwice(request)), 2);
  EXPECT_EQ(request->state(), State::Idle);
  EXPECT_EQ(request->data(), nullptr);
}

TEST_F(RequestTest, AFileIsReadForALocalUrlAlone) {
  const std::string path = temp / "http.png";
  platform::WriteFileAtomically(path, platform::EncodePng(Bitmap(3, 2)));
  const auto request = Build<HttpRequestTexture>();
  // Keeps the decoded bitmap, so the width can be checked without a window or a texture.
  request->createNonReadableTexture = false;

  request->SetUrl(LocalUrl(path));
  Await(request->Run());
  ASSERT_TRUE(request->succeeded());
  EXPECT_EQ(request->image()->width, 3);

  // The same existing file is refused when its address is marked as remote, so an address from a
  // server cannot read the disk. The second address is local but names no file.
  for (const Url& refused : {Url(RemoteUrl("file://" + path)), Url(LocalUrl(path + ".gone"))}) {
    request->Dispose();
    request->SetUrl(refused);
    Await(request->Run());
    EXPECT_FALSE(request->succeeded()) << refused.address();
  }
}

TEST_F(RequestTest, AnImageBecomesATextureAndAnythingElseFails) {
  OpenWindow();
  const auto thumbnail = Build<HttpRequestTexture>(5, "/thumbnails/starter-1.png");
  Await(thumbnail->Run());
  EXPECT_EQ(thumbnail->texture()->width(), 512);
  // A weak pointer shows that the request held the last reference, so disposing it frees the
  // texture.
  const std::weak_ptr texture = thumbnail->texture();
  thumbnail->Dispose();
  EXPECT_TRUE(texture.expired());

  // The download itself works, but the body is JSON and yields no texture.
  const auto json = Build<HttpRequestTexture>();
  Await(json->Run());
  EXPECT_EQ(json->texture(), nullptr);
}

/// Rows that differ, and pixels that are translucent but come back exactly from premultiplying.
Bitmap TranslucentImage() {
  Bitmap image(3, 2);
  // Four bytes a pixel with alpha last, so 3 × 2 × 4 = 24. White at alpha 128 is premultiplied to
  // 128 and divides back to 255. The fully transparent pixel is zero throughout, because any
  // colour in it would be lost.
  const std::uint8_t pixels[] = {200, 100, 50, 255, 0,   0, 0,   0,   255, 255, 255, 128,
                                 10,  20,  30, 255, 255, 0, 255, 255, 0,   255, 0,   255};
  image.pixels.assign(std::begin(pixels), std::end(pixels));
  return image;
}

TEST_F(RequestTest, AnImageThatIsNotReadableReachesTheMainThreadReadyToUpload) {
  OpenWindow();
  const Bitmap source = TranslucentImage();
  const std::string path = temp / "translucent.png";
  const Bytes png = platform::EncodePng(source);
  platform::WriteFileAtomically(path, png);
  Watch([body = std::string(png.begin(), png.end())](const auto&, sample::Answer& answer) {
    answer = {.contentType = "image/png", .body = body};
  });

  struct Case {
    bool local;
    bool readable;
    int mipCount;
    int mipsMade;
  };
  // For a 3 × 2 image the full chain has two levels, 3 × 2 and 1 × 1, hence the 2 where all mips
  // are asked for.
  for (const Case& row : {Case{true, false, 1, 1}, Case{false, false, 1, 1},
                          Case{false, false, TextureOptions::kAllMips, 2}, Case{true, true, 1, 1},
                          Case{false, true, TextureOptions::kAllMips, 2}}) {
    SCOPED_TRACE(testing::Message() << "local " << row.local << ", readable " << row.readable
                                    << ", mips " << row.mipCount);
    const auto request = Build<HttpRequestTexture>(5, "/thumbnails/any.png");
    if (row.local) request->SetUrl(LocalUrl(path));
    request->createNonReadableTexture = !row.readable;
    request->mipCount = row.mipCount;
    Await(request->Run());
    ASSERT_TRUE(request->succeeded());
    EXPECT_EQ(*request->data(), png);

    // Pixels that are not to stay readable come converted: the main thread holds no bitmap.
    EXPECT_EQ(request->image() != nullptr, row.readable);
    const TexturePtr texture = request->texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->options().mipCount, row.mipsMade);
    // Reading back undoes the premultiplying, so both ways of loading must give the same pixels.
    EXPECT_EQ(texture->ReadBack(), source);
    if (row.readable) EXPECT_EQ(*request->image(), source);
    // Asking again returns the texture already made instead of uploading another.
    EXPECT_EQ(request->texture(), texture);
  }
}

TEST_F(RequestTest, AnImageThatCannotBeDecodedFailsWhetherOrNotItIsToStayReadable) {
  OpenWindow();
  Watch([](const auto&, sample::Answer& answer) {
    answer = {.contentType = "image/png", .body = "no picture"};
  });
  // Both settings must report the failure in succeeded(), before anyone asks for the texture or
  // the image.
  for (const bool readable : {false, true}) {
    const auto request = Build<HttpRequestTexture>(5, "/thumbnails/any.png");
    request->createNonReadableTexture = !readable;
    Await(request->Run());
    EXPECT_FALSE(request->succeeded()) << readable;
    EXPECT_EQ(request->texture(), nullptr) << readable;
    EXPECT_EQ(request->image(), nullptr) << readable;
  }
}

TEST_F(RequestTest, QuittingWithRequestsUnderWayIsQuiet) {
  Watch([](const auto&, sample::Answer& answer) { answer.stall = true; });
  // Twelve requests for ten places, so the quit meets some that are running and some that still
  // wait.
  for (int i = 0; i < 12; ++i) Build()->Run().Detach();
  // At least one must have reached the server, or the quit would not interrupt a transfer.
  RunUntil([this] { return !served().empty(); });
  RestartContent();
  EXPECT_EQ(log.complaints(), "");
}

}  // namespace
}  // namespace tessaly::content

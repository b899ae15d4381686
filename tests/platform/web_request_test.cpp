/*
 * Tests web requests against real HTTP and HTTPS servers on loopback ports, without the outside
 * network. The fixture registers its routes and then starts listening; each test builds a request,
 * and Finish sends it and runs the engine until it ends. The route "/half" stalls midway until
 * Release, which gives tests a request that is surely still under way. Tests that change settings
 * restart the platform to apply them.
 */
#include "platform/net/web_request.h"

#include <atomic>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/pem.h>

#include "tests/platform/support/platform_test.h"

namespace tessaly::platform {
namespace {

using Result = WebRequest::Result;
using In = const httplib::Request&;
using Out = httplib::Response&;

/// Runs a server on a free loopback port while it lives.
class Listening {
 public:
  // The port is bound here, before the thread starts, so it is known at once and connections can
  // already queue.
  explicit Listening(httplib::Server& server)
      : port(server.bind_to_any_port("127.0.0.1")), _server(server) {
    // Each connection closes after one response, so that stopping does not wait for an idle one.
    server.set_keep_alive_max_count(1);
    _thread = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  // Makes listen_after_bind return; the thread, destroyed right after this body, can then join.
  // The server has to outlive this object.
  ~Listening() { _server.stop(); }

  const int port;

 private:
  httplib::Server& _server;
  std::jthread _thread;
};

/// A self-signed certificate for "localhost".
struct Certificate {
  Certificate() {
    X509_NAME* name = X509_get_subject_name(x509.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, AsBytes("localhost").data(), -1, -1, 0);
    // Issuer and subject are the same, so the certificate can serve as its own root once a test
    // saves it as the CA file.
    X509_set_issuer_name(x509.get(), name);
    // Valid from an hour ago to an hour ahead.
    X509_gmtime_adj(X509_getm_notBefore(x509.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509.get()), 3600);
    X509_set_pubkey(x509.get(), key.get());
    X509_sign(x509.get(), key.get(), EVP_sha256());
  }

  void Save(const Path& file) const {
    BIO* out = BIO_new_file(file.c_str(), "w");
    PEM_write_bio_X509(out, x509.get());
    BIO_free(out);
  }

  std::shared_ptr<EVP_PKEY> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  std::shared_ptr<X509> x509{X509_new(), X509_free};
};

class WebRequestTest : public test::PlatformTest {
 protected:
  WebRequestTest() {
    server.Get("/text", [](In, Out out) { out.set_content("hello", "text/plain"); });
    server.Get("/away", [](In in, Out out) { out.set_redirect(in.get_param_value("to")); });
    server.Get("/loop", [](In, Out out) { out.set_redirect("/loop"); });
    server.Get("/half", [this](In, Out out) {
      // Promises 10 bytes and sends 5, so progress stands at 0.5 while the handler waits;
      // returning false then drops the connection with the body incomplete.
      out.set_content_provider(10, "image/png", [this](auto, auto, httplib::DataSink& sink) {
        sink.write("12345", 5);
        _released.wait(false);
        return false;
      });
    });
    server.Post("/echo", [](In in, Out out) {
      out.body = fmt::format("{}|{}|{}", in.get_header_value("Content-Type"),
                             in.get_header_value("Accept"), in.body);
    });
    // Last, so that every route is in place before the server's thread reads them.
    _listening.emplace(server);
  }
  // Has to come before _listening is destroyed: the server waits for its handlers as it stops, and
  // one blocked in "/half" would hold it forever.
  ~WebRequestTest() override { Release(); }

  /// Lets "/half" hang up.
  void Release() {
    _released = true;
    _released.notify_all();
  }

  std::string Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", _listening->port, path);
  }

  WebRequest Finish(WebRequest request) {
    Await(request.Send());
    return request;
  }

  httplib::Server server;

 private:
  std::atomic<bool> _released = false;
  // Declared after the server and the flag, so it goes first, while handlers may still use both.
  std::optional<Listening> _listening;
};

TEST_F(WebRequestTest, EachOutcomeHasItsClass) {
  EXPECT_EQ(Finish(WebRequest::Get(Url("/away?to=/text"))).text(), "hello");
  EXPECT_EQ(Finish(WebRequest::Get("http://127.0.0.1:1/")).result(), Result::ConnectionError);

  const WebRequest missing = Finish(WebRequest::Get(Url("/missing")));
  EXPECT_EQ(missing.result(), Result::ProtocolError);
  EXPECT_EQ(missing.error(), "HTTP 404");

  auto large = WebRequest::Get(Url("/text"));
  // "hello" has 5 bytes, one more than allowed.
  large.SetMaxBytes(4);
  EXPECT_EQ(Finish(std::move(large)).result(), Result::DataProcessingError);

  auto slow = WebRequest::Get(Url("/half"));
  slow.SetTimeout(0.1f);
  EXPECT_EQ(Finish(std::move(slow)).result(), Result::ConnectionError);

  // From here on "/half" no longer waits, so the next request fails on the early hang-up and not
  // on a timeout.
  Release();
  EXPECT_EQ(Finish(WebRequest::Get(Url("/half"))).result(), Result::ConnectionError);
}

TEST_F(WebRequestTest, PostsCarryTheirBodiesAndHeaders) {
  auto json = WebRequest::PostJson(Url("/echo"), R"({"a":1})");
  json.SetHeader("content-type", "text/json");
  json.SetHeader("accept", "application/json");
  // A line break in the value would begin a header of its own.
  EXPECT_THROW(json.SetHeader("a", "b\r\nc: d"), BadRequestError);
  EXPECT_EQ(Finish(std::move(json)).text(), R"(text/json|application/json|{"a":1})");

  // "&" inside a value becomes %26, so it cannot pass for the separator between pairs, and "é" is
  // escaped as its two UTF-8 bytes.
  EXPECT_EQ(Finish(WebRequest::PostForm(Url("/echo"), {{"a", "1&2"}, {"b c", "é"}})).text(),
            "application/x-www-form-urlencoded|*/*|a=1%262&b%20c=%C3%A9");
}

TEST_F(WebRequestTest, GoesNowhereButToTheWeb) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "127.0.0.1/a", ""}) {
    EXPECT_THROW(WebRequest::Get(url), BadRequestError) << url;
  }
  // The first address is allowed here, so the refusal has to come while redirects are followed.
  for (const char* path : {"/away?to=file:///etc/passwd", "/away?to=ftp://127.0.0.1:1/", "/loop"}) {
    EXPECT_EQ(Finish(WebRequest::Get(Url(path))).result(), Result::ProtocolError) << path;
  }
}

TEST_F(WebRequestTest, ShowsProgressAndEndsWhenAbortedDroppedOrOutlived) {
  auto request = WebRequest::Get(Url("/half"));
  const Task<> sent = request.Send();
  RunUntil([&] { return request.progress() == 0.5f; });
  request.Abort();
  // Abort does not complete the task on the spot; that takes a further run of the engine, which
  // Await gives.
  EXPECT_FALSE(sent.done());
  Await(sent);
  EXPECT_EQ(request.error(), "Request aborted");
  EXPECT_TRUE(request.data().empty());

  // The request object dies at the end of this statement, with its task detached and the answer
  // still unfinished.
  WebRequest::Get(Url("/half")).Send().Detach();
  RunUntilIdle();

  request = WebRequest::Get(Url("/half"));
  request.Send().Detach();
  RunUntil([&] { return request.progress() > 0; });
  RestartPlatform();
  // A platform that goes away leaves the request as it was, without an outcome.
  EXPECT_EQ(request.result(), Result::InProgress);
}

TEST_F(WebRequestTest, TrustsACertificateOnlyFromAKnownRootAndForItsOwnHost) {
  const Certificate certificate;
  httplib::SSLServer secure(certificate.x509.get(), certificate.key.get());
  secure.Get("/", [](In, Out out) { out.body = "secret"; });
  secure.Get("/plain", [this](In, Out out) { out.set_redirect(Url("/text")); });
  const Listening listening(secure);
  const auto get = [&](const char* host, const char* path) {
    return Finish(WebRequest::Get(fmt::format("https://{}:{}{}", host, listening.port, path)));
  };
  // The server's certificate is not among the known roots yet.
  EXPECT_EQ(get("localhost", "/").result(), Result::ConnectionError);

  settings.caFile = temp / "root.pem";
  certificate.Save(settings.caFile);
  // The new CA file takes effect only with a platform installed after it was set.
  RestartPlatform();
  EXPECT_EQ(get("localhost", "/").text(), "secret");
  // Same server and trusted root, but the certificate names "localhost" and not this address.
  EXPECT_EQ(get("127.0.0.1", "/").result(), Result::ConnectionError);
  // A redirect from HTTPS down to plain HTTP is refused, though "/text" itself would answer.
  EXPECT_EQ(get("localhost", "/plain").result(), Result::ProtocolError);
}

}  // namespace
}  // namespace tessaly::platform

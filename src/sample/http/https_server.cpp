/*
 * Serves HTTPS on the loopback address with its own sockets, threads and OpenSSL streams, and
 * leaves the parsing and answering of requests to httplib. Call Listen once for each port, then
 * Start once. One thread accepts, and each connection gets a thread of its own that handles
 * requests until either side ends it. Destruction wakes the threads by shutting their sockets down
 * and waits for them.
 */
#include "sample/http/https_server.h"

#include <atomic>
#include <list>
#include <stdexcept>
#include <thread>

#include <httplib.h>
#include <openssl/pem.h>
#include <poll.h>

#include "platform/files/descriptor.h"

namespace tessaly::sample {
namespace {

template <class T, auto Free>
using Handle = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;
using Key = Handle<EVP_PKEY, EVP_PKEY_free>;
using Certificate = Handle<X509, X509_free>;
using Context = Handle<SSL_CTX, SSL_CTX_free>;
using Memory = Handle<BIO, BIO_free>;

constexpr std::size_t kMaxRequestBytes = 1 << 20;

Memory Reading(const std::string& text) {
  // The BIO reads the string in place, so the text must outlive it.
  return Memory(BIO_new_mem_buf(text.data(), int(text.size())));
}

std::string TextOf(const Memory& memory) {
  char* data = nullptr;
  const long size = BIO_get_mem_data(memory.get(), &data);
  return {data, data + size};
}

/// Null if the credentials are not sound.
Context ContextFor(const Credentials& credentials) {
  // The temporary BIO lives until the end of the statement, long enough for the parse.
  const Key key(PEM_read_bio_PrivateKey(Reading(credentials.key).get(), nullptr, nullptr, nullptr));
  const Certificate certificate(
      PEM_read_bio_X509(Reading(credentials.certificate).get(), nullptr, nullptr, nullptr));
  Context context(SSL_CTX_new(TLS_server_method()));
  // The context takes its own references to certificate and key, so both handles may let go on
  // return. The last check makes sure that the two belong together.
  if (key && certificate && context && SSL_CTX_use_certificate(context.get(), certificate.get()) &&
      SSL_CTX_use_PrivateKey(context.get(), key.get()) &&
      SSL_CTX_check_private_key(context.get())) {
    return context;
  }
  // OpenSSL queues errors per thread; those left here could be mistaken for the failure of a later
  // call.
  ERR_clear_error();
  return nullptr;
}

using platform::Descriptor;

/// Wakes whichever thread waits on the socket.
void HangUp(const Descriptor& socket) { shutdown(socket.number(), SHUT_RDWR); }

class TlsStream final : public httplib::Stream {
 public:
  TlsStream(SSL_CTX* context, int socket) : _tls(SSL_new(context)) {
    SSL_set_fd(_tls.get(), socket);
    // No handshake is made here: it happens within the first read or write, and so on the
    // connection's own thread.
    SSL_set_accept_state(_tls.get());
  }

  // The library may go ahead at once, since the accepted socket is blocking and the read itself
  // waits.
  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  ssize_t read(char* data, std::size_t size) override {
    return SSL_read(_tls.get(), data, int(size));
  }
  ssize_t write(const char* data, std::size_t size) override {
    const int written = SSL_write(_tls.get(), data, int(size));
    return written > 0 ? written : -1;
  }
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return SSL_get_fd(_tls.get()); }

 private:
  Handle<SSL, SSL_free> _tls;
};

void Send(Answer answer, httplib::Response& response) {
  const std::size_t size = answer.body.size();
  const std::size_t sent = std::min(size, answer.cutAfter.value_or(size));
  // The answer announces its full size even if it is to be cut. With 1000 bytes and a cut after
  // 300, the first call hands over 300; the next, at offset 300, returns false, and the response
  // breaks off there.
  response.status = answer.status;
  if (size == 0) return;
  response.set_content_provider(
      size, answer.contentType,
      [body = std::move(answer.body), sent](std::size_t offset, std::size_t length,
                                            httplib::DataSink& sink) {
        return offset < sent && sink.write(body.data() + offset, std::min(length, sent - offset));
      });
}

}  // namespace

Credentials Credentials::Generate() {
  const Key key(EVP_EC_gen("P-256"));
  const Certificate owned(X509_new());
  X509* certificate = owned.get();
  X509_set_version(certificate, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  // Valid for all time, so that a wrong clock cannot lock the game out of its own server.
  ASN1_TIME_set_string_X509(X509_getm_notBefore(certificate), "19700101000000Z");
  ASN1_TIME_set_string_X509(X509_getm_notAfter(certificate), "99991231235959Z");
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Tessaly sample server"), -1,
                             -1, 0);
  // Issuer and subject are the same, as the certificate is signed with its own key.
  X509_set_issuer_name(certificate, name);
  // Clients that connect to an address compare it with this extension and not with the common
  // name.
  const Handle<X509_EXTENSION, X509_EXTENSION_free> host(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"));

  const Memory keyText(BIO_new(BIO_s_mem())), certificateText(BIO_new(BIO_s_mem()));
  // The key is tested before its first use, and each step runs only if those before it succeeded.
  // It is written without a passphrase, as ContextFor gives none when it reads the text back.
  if (!key || !X509_add_ext(certificate, host.get(), -1) ||
      !X509_set_pubkey(certificate, key.get()) ||
      !X509_sign(certificate, key.get(), EVP_sha256()) ||
      !PEM_write_bio_PrivateKey(keyText.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) ||
      !PEM_write_bio_X509(certificateText.get(), certificate)) {
    throw std::runtime_error("Cannot make the sample server's certificate");
  }
  return {TextOf(keyText), TextOf(certificateText)};
}

bool Credentials::IsSound() const { return ContextFor(*this) != nullptr; }

// Derives from the library's server to reach its protected process_request; the library's own
// listening is not used.
class HttpsServer::Loop final : httplib::Server {
 public:
  explicit Loop(Context context) : _context(std::move(context)) {
    if (!_context) throw std::runtime_error("The sample server's certificate is unusable");
    set_payload_max_length(kMaxRequestBytes);
  }

  ~Loop() override {
    // The order matters. The flag is set first, so that a woken thread sees it. The acceptor is
    // joined before the connections are touched, because until then the list is its own. Hanging
    // up then ends reads that still block, and destroying the list joins the connection threads.
    _stopping = true;
    for (const Descriptor& listener : _listeners) HangUp(listener);
    if (_acceptor.joinable()) _acceptor.join();
    for (const Connection& connection : _connections) HangUp(connection.socket);
  }

  bool Listen(int port) {
    // The acceptor tries every listener whenever one has a client, so a blocking listener would
    // hold up the others.
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // Closes the socket if binding or listening fails.
    Descriptor owned(listener);
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // On Linux accepted sockets inherit this, so small answers go out without delay.
    setsockopt(listener, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, SOMAXCONN) != 0) {
      return false;
    }
    _listeners.push_back(std::move(owned));
    return true;
  }

  // Needs at least one successful Listen. None may follow, since the acceptor reads the listeners
  // without a lock.
  void Start(HttpsServer::Handler handler) {
    const auto serve = [handler](const httplib::Request& request, httplib::Response& response) {
      Send(handler({request.method,
                    request.path,
                    {request.params.begin(), request.params.end()},
                    request.body}),
           response);
    };
    // One handler takes every path, so choosing among endpoints is left to it.
    Get(".*", serve).Post(".*", serve);
    svr_sock_ =
        _listeners.front().number();  // Without one, the library thinks that it is shutting down.
    _acceptor = std::thread([this] { Accept(); });
  }

 private:
  struct Connection {
    explicit Connection(int descriptor) : socket(descriptor) {}

    Descriptor socket;
    std::atomic<bool> over = false;
    // Declared last, so it is destroyed first: the thread is joined before its socket closes.
    std::jthread thread;
  };

  void Accept() {
    std::vector<pollfd> waiting;
    waiting.reserve(_listeners.size());
    for (const Descriptor& listener : _listeners) {
      waiting.push_back({.fd = listener.number(), .events = POLLIN});
    }
    while (!_stopping) {
      poll(waiting.data(), waiting.size(), -1);
      // Finished connections stay until the next wake-up, which is the next client or the
      // shutdown. Removing one joins its thread.
      _connections.remove_if([](const Connection& connection) { return connection.over.load(); });
      for (const Descriptor& listener : _listeners) {
        const int accepted = accept4(listener.number(), nullptr, nullptr, SOCK_CLOEXEC);
        // Normal for a listener without a client, when poll woke for another one.
        if (accepted < 0) continue;
        // List elements never move, so the thread can keep this reference while others come and
        // go.
        Connection& connection = _connections.emplace_back(accepted);
        connection.thread = std::jthread([this, &connection] { Serve(connection); });
      }
    }
  }

  void Serve(Connection& connection) {
    TlsStream stream(_context.get(), connection.socket.number());
    bool closed = false;
    // Each round handles one request, so a client can send several over one connection.
    while (!closed && !_stopping && process_request(stream, false, closed, nullptr)) {
    }
    // The client learns at once that the connection is over, although the descriptor closes only
    // on removal. The flag comes last, because from then on the acceptor may remove the
    // connection.
    HangUp(connection.socket);
    connection.over = true;
  }

  Context _context;
  std::atomic<bool> _stopping = false;
  std::vector<Descriptor> _listeners;
  std::list<Connection> _connections;  ///< The acceptor's own while it runs.
  std::thread _acceptor;
};

HttpsServer::HttpsServer(const Credentials& credentials)
    : _loop(std::make_unique<Loop>(ContextFor(credentials))) {}

// Defined here because destroying the loop needs its complete type.
HttpsServer::~HttpsServer() = default;

bool HttpsServer::Listen(int port) { return _loop->Listen(port); }

void HttpsServer::Start(Handler handler) { _loop->Start(std::move(handler)); }

}  // namespace tessaly::sample

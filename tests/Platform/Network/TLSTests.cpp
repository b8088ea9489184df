// The client against a TLS server whose certificate nobody vouches for: the handshake must fail
// before any request goes out.
#include "Network/HTTPClient.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Network/NetworkError.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <csignal>
#include <optional>
#include <string>
#include <thread>

namespace tls_tests {

using Foundation::DispatchQueue;
using Foundation::Process;
using Foundation::RunLoop;
using namespace Network;

namespace {

// A key and a self-signed certificate for 127.0.0.1, made in memory.
struct SelfSignedIdentity {
    // Both objects are created by these initialisers, before the constructor body fills in the
    // certificate.
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();

    SelfSignedIdentity() {
        // Versions count from zero, so 2 means X.509 v3.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Valid from now for 3600 seconds, so the dates give the client no reason to refuse it.
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        // The first -1 has the string's length measured, the second appends the entry, and 0
        // starts a new name component.
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer equal to subject is what makes the certificate self-signed.
        X509_set_issuer_name(certificate, name);
        // Signed last, because the signature covers the fields set above.
        X509_sign(certificate, key, EVP_sha256());
    }
    ~SelfSignedIdentity() {
        // The certificate holds its own reference to the key, so both are freed here.
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
};

class UntrustedTLSServer {
public:
    UntrustedTLSServer() : server_(identity_.certificate, identity_.key) {
        // Writing to a connection the client has closed would otherwise raise SIGPIPE and end the
        // test program. The setting applies to the whole process and is not restored.
        std::signal(SIGPIPE, SIG_IGN);
        server_.Get("/echo", [this](const httplib::Request&, httplib::Response& response) {
            ++requests_;
            response.set_content("reached", "text/plain");
        });
        // Bound before the thread starts, so `port_` is already set when `url()` is called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
    }
    ~UntrustedTLSServer() {
        // Stopping makes `listen_after_bind` return, without which the join would wait forever.
        server_.stop();
        thread_.join();
    }

    [[nodiscard]] std::string url() const {
        return "https://127.0.0.1:" + std::to_string(port_) + "/echo";
    }
    [[nodiscard]] int requests() const { return requests_; }

private:
    // Declared before `server_`, which is built from it; members are constructed in this order.
    SelfSignedIdentity identity_;
    httplib::SSLServer server_;
    int port_ = 0;
    std::thread thread_;
    // Atomic because the server's threads increment it while the test's thread reads it.
    std::atomic<int> requests_ = 0;
};

TEST(HTTPClientTLSTest, RefusesAServerWhoseCertificateIsNotTrusted) {
    Process::launch();
    UntrustedTLSServer server;
    std::optional<Result<Response>> outcome;

    (void)HTTPClient::shared()->perform(Request(*Foundation::URL::make(server.url())),
                                        DispatchQueue::main(),
                                        [&](const Result<Response>& result) { outcome = result; });
    RunLoop::main().runUntilIdle();

    ASSERT_TRUE(outcome.has_value());
    EXPECT_THROW((void)outcome->get(), CertificateError);
    // Zero shows that the client gave up during the handshake, before the handler for /echo could
    // run.
    EXPECT_EQ(server.requests(), 0);
    Process::terminate();
}

} // namespace

} // namespace tls_tests

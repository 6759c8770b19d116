// Web servers on this machine for the length of a test.
#pragma once

#include <memory>
#include <string>
#include <thread>
#include <utility>

#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "platform/net/CurlHttp.h"

namespace pellora {

/// Add the routes with `Get` before the first request. They run on the server's threads.
template <class Server>
class LocalServer : public Server {
public:
    template <class... Arguments>
    explicit LocalServer(std::string scheme, Arguments&&... arguments)
        : Server(std::forward<Arguments>(arguments)...),
          scheme_(std::move(scheme)),
          port_(this->bind_to_any_port("127.0.0.1")),
          thread_([this] { this->listen_after_bind(); }) {
        while (!this->is_running()) std::this_thread::yield();
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer() override {
        this->stop();
        thread_.join();
    }

    /// `path` starts with a slash.
    std::string url(const std::string& path, const std::string& host = "127.0.0.1") const {
        return scheme_ + "://" + host + ":" + std::to_string(port_) + path;
    }

    int port() const { return port_; }

private:
    std::string scheme_;
    int port_;
    std::thread thread_;
};

class WebServer : public LocalServer<httplib::Server> {
public:
    WebServer() : LocalServer("http") {}
};

/// A key and a certificate of its own for "localhost", 127.0.0.1 and ::1, made for this test alone.
class ThrowAwayCertificate {
public:
    ThrowAwayCertificate() {
        X509_set_version(certificate_.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate_.get()), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate_.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate_.get()), 24 * 3600);
        X509_set_pubkey(certificate_.get(), key_.get());
        X509_NAME* name = X509_get_subject_name(certificate_.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
        X509_set_issuer_name(certificate_.get(), name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, certificate_.get(), certificate_.get(), nullptr, nullptr, 0);
        X509_EXTENSION* names =
            X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1");
        X509_add_ext(certificate_.get(), names, -1);
        X509_EXTENSION_free(names);
        X509_sign(certificate_.get(), key_.get(), EVP_sha256());
    }

    /// The certificate as PEM text, for a client to trust.
    std::string certificatePem() const {
        const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_X509(out.get(), certificate_.get());
        char* text = nullptr;
        const long size = BIO_get_mem_data(out.get(), &text);
        return {text, static_cast<size_t>(size)};
    }

protected:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate_{X509_new(), X509_free};
};

/// Speaks https only.
class SecureWebServer : public ThrowAwayCertificate, public LocalServer<httplib::SSLServer> {
public:
    SecureWebServer() : LocalServer("https", certificate_.get(), key_.get()) {}

    /// For the game's web client: its certificate is trusted, and it stands in for a server on the internet
    /// while every other address of this machine stays out of reach.
    platform::HttpReach asPublicServer() const {
        return {.strangersMayConnect =
                    [port = port()](const sockaddr& address) {
                        const auto& ip = reinterpret_cast<const sockaddr_in&>(address);
                        return address.sa_family == AF_INET && ntohs(ip.sin_port) == port;
                    },
                .certificates = certificatePem()};
    }
};

}  // namespace pellora

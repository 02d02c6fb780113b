#pragma once

#include <openssl/types.h>

#include <string>

// A throw-away certificate authority made at start: one CA certificate and one server
// certificate for 127.0.0.1, ::1 and localhost signed by it. Keys are P-256 and live only in
// this process; the CA certificate is written as PEM so that clients can trust it.
class TestCertificateAuthority
{
public:
    TestCertificateAuthority();
    ~TestCertificateAuthority();
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;
    TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

    // Writes the CA certificate to path; false when the file cannot be written.
    bool writeCaCertificate(const std::string& path) const;

    // Owned by this object; valid for its life.
    X509* serverCertificate() const { return serverCert_; }
    EVP_PKEY* serverKey() const { return serverKey_; }

private:
    EVP_PKEY* caKey_ = nullptr;
    X509* caCert_ = nullptr;
    EVP_PKEY* serverKey_ = nullptr;
    X509* serverCert_ = nullptr;
};

/*
 * Makes a self-signed CA and a server certificate signed by it, all in memory, when the object is
 * constructed. The order is fixed: the CA's key and certificate must exist before the server
 * certificate, which takes its issuer name and signature from them. The helpers report failures of
 * key generation, extensions and signing by throwing, and the object frees the keys and
 * certificates in its destructor.
 */
#include "TestCertificateAuthority.h"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

// The caller owns the returned key and frees it with EVP_PKEY_free.
EVP_PKEY* makeKey()
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    if (!key) {
        throw std::runtime_error("cannot generate a key");
    }
    return key;
}

void setRandomSerial(X509* cert)
{
    // 120 random bits fit in 15 bytes, below the 20 bytes that X.509 allows for a serial number,
    // and make a repeated serial across runs very unlikely.
    std::unique_ptr<BIGNUM, decltype(&BN_free)> serial(BN_new(), BN_free);
    BN_rand(serial.get(), 120, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY);
    BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert));
}

void addExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    // Without a configuration database the value must be complete in itself; it cannot refer to a
    // named section.
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) {
        throw std::runtime_error("cannot make a certificate extension");
    }
    X509_add_ext(cert, ext, -1);
    // X509_add_ext stores a copy, so this one still has to be freed.
    X509_EXTENSION_free(ext);
}

X509* makeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey)
{
    X509* cert = X509_new();
    // The version field counts from zero: 2 means X.509 v3, the version that has extensions.
    X509_set_version(cert, 2);
    setRandomSerial(cert);
    // Valid from an hour ago, to tolerate small clock differences, for 30 days.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 30L * 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Local market-data service"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // Without an issuer the certificate names itself as issuer; the caller must then pass its own
    // key as issuerKey, or the signature would not match.
    X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
    X509* signer = issuer ? issuer : cert;
    if (!issuer) {
        addExtension(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        addExtension(cert, signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(cert, signer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        addExtension(cert, signer, NID_ext_key_usage, "serverAuth");
        addExtension(cert, signer, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1");
    }
    // "hash" derives the identifier from the certificate's public key, so the key must be set
    // before this.
    addExtension(cert, signer, NID_subject_key_identifier, "hash");
    // Signing comes last because the signature covers the fields and extensions set above. The
    // result is the signature's length, 0 on failure.
    if (X509_sign(cert, issuerKey, EVP_sha256()) == 0) {
        X509_free(cert);
        throw std::runtime_error("cannot sign a certificate");
    }
    return cert;
}

} // namespace

TestCertificateAuthority::TestCertificateAuthority()
{
    caKey_ = makeKey();
    caCert_ = makeCertificate(caKey_, "Local market-data service test CA", nullptr, caKey_);
    serverKey_ = makeKey();
    serverCert_ = makeCertificate(serverKey_, "localhost", caCert_, caKey_);
}

TestCertificateAuthority::~TestCertificateAuthority()
{
    X509_free(serverCert_);
    EVP_PKEY_free(serverKey_);
    X509_free(caCert_);
    EVP_PKEY_free(caKey_);
}

bool TestCertificateAuthority::writeCaCertificate(const std::string& path) const
{
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        return false;
    }
    const bool written = PEM_write_X509(file, caCert_) == 1;
    // fclose stands first so that the file is closed even after a failed write; its result also
    // shows errors that appear when buffered data is flushed.
    return std::fclose(file) == 0 && written;
}

// The local market-data service: plain HTTP and HTTPS on 127.0.0.1 with the REST routes and the
// token endpoint, and a CURVE-secured ZeroMQ price feed. See README.md for the command line and
// the control routes.

#include "DemoCatalog.h"
#include "MarketService.h"
#include "PriceFeed.h"
#include "TestCertificateAuthority.h"

#include <httplib.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

// Turns the command line into a set of options, starts the price feed first and then one HTTP and
// one HTTPS server that share the same service object, and keeps the main thread waiting for
// SIGINT or SIGTERM. The servers are bound before their listener threads start, so the real ports
// are known when they are printed and written to the ready file. On a signal the servers and the
// feed are stopped, a temporary state directory is deleted, and the process ends without unwinding
// main.
struct Options {
    int httpPort = 0;
    int httpsPort = 0;
    int feedPort = 0;
    // Empty means that no ready file is written.
    std::string readyFile;
    std::string certFile;
    std::string keyFile;
    // Empty makes main create a temporary directory, which it deletes at the end; a directory
    // named by the user is kept.
    std::string stateDir;
    // Goes to both the catalog and the feed.
    unsigned seed = 1;
    double feedRate = 20;
};

void usage(FILE* out)
{
    std::fputs("usage: local-service [--http-port N] [--https-port N] [--feed-port N] [--ready-file PATH]\n"
               "                     [--cert PEM --key PEM] [--seed N] [--feed-rate UPDATES_PER_SECOND]\n"
               "                     [--state-dir DIR]\n"
               "Ports 0 (the default) pick free ports. Everything listens on 127.0.0.1 only.\n",
               out);
}

// Reads the arguments as pairs of name and value; a repeated option keeps its last value. On false
// a message has been printed and the options may be partly filled.
bool parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            usage(stdout);
            std::exit(0);
        }
        // Checked before the name is looked up, so an unknown option in last place is also
        // reported as lacking a value.
        if (i + 1 >= argc) {
            std::fprintf(stderr, "local-service: %s needs a value\n", arg.c_str());
            return false;
        }
        const std::string value = argv[++i];
        try {
            // Stays 0 for text options, which lets them skip the check after the chain. The number
            // parsers set it to the count of characters they read: "80x" gives 2 of 3 and is
            // refused.
            std::size_t used = 0;
            auto port = [&] {
                const int number = std::stoi(value, &used);
                if (used != value.size() || number < 0 || number > 65535) {
                    throw std::invalid_argument(value);
                }
                return number;
            };
            if (arg == "--http-port") {
                options.httpPort = port();
            } else if (arg == "--https-port") {
                options.httpsPort = port();
            } else if (arg == "--feed-port") {
                options.feedPort = port();
            } else if (arg == "--ready-file") {
                options.readyFile = value;
            } else if (arg == "--cert") {
                options.certFile = value;
            } else if (arg == "--key") {
                options.keyFile = value;
            } else if (arg == "--state-dir") {
                options.stateDir = value;
            } else if (arg == "--seed") {
                options.seed = static_cast<unsigned>(std::stoul(value, &used));
            } else if (arg == "--feed-rate") {
                options.feedRate = std::stod(value, &used);
                // Stated as a negated range so that "nan", which stod accepts, fails too: every
                // comparison with it is false.
                if (!(options.feedRate >= 0 && options.feedRate <= 100000)) {
                    throw std::invalid_argument(value);
                }
            } else {
                std::fprintf(stderr, "local-service: unknown option %s\n", arg.c_str());
                return false;
            }
            if (used != 0 && used != value.size()) {
                throw std::invalid_argument(value);
            }
        } catch (const std::exception&) {
            // Text without a number and numbers out of range both throw from the standard parsers
            // and end here, like the refusals thrown above.
            std::fprintf(stderr, "local-service: invalid value for %s: %s\n", arg.c_str(), value.c_str());
            return false;
        }
    }
    // Unequal emptiness means exactly one of the two was given; both or neither pass.
    if (options.certFile.empty() != options.keyFile.empty()) {
        std::fprintf(stderr, "local-service: --cert and --key go together\n");
        return false;
    }
    return true;
}

constexpr std::size_t kKeepAliveMaxRequests = 10000;

// Binds to 127.0.0.1 (port 0 picks one) and gives the port, or -1.
int bind(httplib::Server& server, int port)
{
    // A client keeps one connection (and one TLS session) for its requests, as with a production
    // server; the library's default ends a connection after every fifth request.
    server.set_keep_alive_max_count(kKeepAliveMaxRequests);
    if (port == 0) {
        return server.bind_to_any_port("127.0.0.1");
    }
    // This call reports only success or failure, while the one for any port returns the port
    // itself, so the result is mapped to the same convention.
    return server.bind_to_port("127.0.0.1", port) ? port : -1;
}

void logRequests(httplib::Server& server, const char* scheme)
{
    // The lambda keeps only the pointer, so the scheme text must outlive the server; main passes
    // string literals.
    server.set_logger([scheme](const httplib::Request& req, const httplib::Response& res) {
        std::printf("%s %s %s %d\n", scheme, req.method.c_str(), req.path.c_str(), res.status);
        std::fflush(stdout);
    });
}

// Writes a neighbouring temporary file and renames it over the target, so a program polling for
// the path doesn't find it half written.
bool writeReadyFile(const std::string& path, const QJsonObject& ready)
{
    const std::string temporary = path + ".tmp";
    {
        // The inner scope closes the stream before the rename, which flushes the buffered text to
        // the file.
        std::ofstream out(temporary, std::ios::trunc);
        out << QJsonDocument(ready).toJson(QJsonDocument::Compact).toStdString() << '\n';
        if (!out) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

void removeState(const std::string& dir, bool remove)
{
    if (remove) {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        usage(stderr);
        return 2;
    }

    // Signals are taken by sigwait below; every thread started from here on has them blocked.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Without the block, a signal's default action would end the process before sigwait could take
    // it, and the cleanup would not run.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A dropped connection must not kill the process when a reply is written to it.
    std::signal(SIGPIPE, SIG_IGN);

    bool removeStateDir = false;
    if (options.stateDir.empty()) {
        // A writable array is needed because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/local-service.XXXXXX";
        if (!mkdtemp(pattern)) {
            std::perror("local-service: mkdtemp");
            return 1;
        }
        options.stateDir = pattern;
        removeStateDir = true;
    } else {
        std::filesystem::create_directories(options.stateDir);
    }

    try {
        DemoCatalog catalog(options.seed);
        PriceFeed feed(catalog, options.seed, options.feedRate);
        if (!feed.start(options.feedPort)) {
            return 1;
        }
        MarketService service(catalog, feed);

        // Stays null when certificate files are given. Declared before the server, so it is
        // destroyed after it.
        std::unique_ptr<TestCertificateAuthority> authority;
        std::unique_ptr<httplib::SSLServer> https;
        std::string caFile;
        if (options.certFile.empty()) {
            authority = std::make_unique<TestCertificateAuthority>();
            // Made absolute because the path is handed to other programs, which may run in another
            // working directory.
            caFile = (std::filesystem::absolute(options.stateDir) / "ca.pem").string();
            if (!authority->writeCaCertificate(caFile)) {
                std::fprintf(stderr, "local-service: cannot write %s\n", caFile.c_str());
                return 1;
            }
            https = std::make_unique<httplib::SSLServer>(authority->serverCertificate(), authority->serverKey());
        } else {
            https = std::make_unique<httplib::SSLServer>(options.certFile.c_str(), options.keyFile.c_str());
            // The given certificate file is itself announced as the CA file.
            caFile = std::filesystem::absolute(options.certFile).string();
        }
        // The constructor doesn't throw on a bad certificate or key; this is where that shows.
        if (!https->is_valid()) {
            std::fprintf(stderr, "local-service: the TLS server cannot use its certificate\n");
            return 1;
        }
        httplib::Server http;
        service.install(http);
        service.install(*https);
        logRequests(http, "http");
        logRequests(*https, "https");

        const int httpPort = bind(http, options.httpPort);
        const int httpsPort = bind(*https, options.httpsPort);
        if (httpPort < 0 || httpsPort < 0) {
            std::fprintf(stderr, "local-service: cannot bind the HTTP ports\n");
            return 1;
        }
        // The listeners run until the process ends (below).
        std::thread([&] { http.listen_after_bind(); }).detach();
        std::thread([&] { https->listen_after_bind(); }).detach();

        const QJsonObject ready { { "httpPort", httpPort },
                                  { "httpsPort", httpsPort },
                                  { "feedEndpoint", QString::fromStdString(feed.endpoint()) },
                                  { "publicKey", QString::fromStdString(feed.publicKey()) },
                                  { "caFile", QString::fromStdString(caFile) } };
        std::printf("local-service: http://127.0.0.1:%d/ https://127.0.0.1:%d/ feed %s\n", httpPort, httpsPort,
                    feed.endpoint().c_str());
        std::printf("local-service: feed public key %s, CA %s\n", feed.publicKey().c_str(), caFile.c_str());
        std::fflush(stdout);
        // A failure here is only reported, and the service keeps running.
        if (!options.readyFile.empty() && !writeReadyFile(options.readyFile, ready)) {
            std::fprintf(stderr, "local-service: cannot write %s\n", options.readyFile.c_str());
        }

        int signal = 0;
        sigwait(&stopSignals, &signal);
        std::printf("local-service: stopping\n");
        std::fflush(stdout);
        http.stop();
        https->stop();
        feed.stop();
        // The servers' workers may sit in keep-alive reads for seconds; nothing is left to save,
        // so the process ends without waiting for them.
        removeState(options.stateDir, removeStateDir);
        // Skips destructors and the flushing of stdio buffers, hence the explicit flush after the
        // last message.
        std::_Exit(0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "local-service: %s\n", error.what());
        removeState(options.stateDir, removeStateDir);
        return 1;
    }
}

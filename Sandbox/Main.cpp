// The sandbox as a program: it says how to connect, prints each code that it sends, and runs until interrupted.

#include "Crypto.h"

#include <Sandbox/Sandbox.h>

#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>

using namespace quorvex::sandbox;

namespace {

constexpr char usage[] = R"(usage: quorvex-sandbox [--port PORT]

A local identity service over HTTPS. It listens on 127.0.0.1, on a free port unless one is given,
and keeps everything in memory. Its certificate lies in a temporary file while it runs.
)";

std::optional<uint16_t> portIn(const std::vector<std::string_view>& arguments)
{
    if (arguments.empty())
        return 0;
    if (arguments.size() != 2 || arguments[0] != "--port")
        return std::nullopt;
    uint16_t port = 0;
    const auto [end, error] = std::from_chars(arguments[1].begin(), arguments[1].end(), port);
    return error == std::errc() && end == arguments[1].end() ? std::optional(port) : std::nullopt;
}

std::filesystem::path writeCertificate(const Sandbox& sandbox)
{
    std::string folder = std::filesystem::temp_directory_path() / "quorvex-sandbox-XXXXXX";
    if (!mkdtemp(folder.data())
        || !(std::ofstream(folder + "/certificate.pem") << sandbox.certificatePem() << std::flush))
        throw std::runtime_error("cannot write the certificate to " + folder);
    return folder + "/certificate.pem";
}

void introduce(Sandbox& sandbox, const std::filesystem::path& certificate)
{
    const Credentials& client = sandbox.credentials();
    std::cout << "Listening on https://" << sandbox.host() << " for the client " << client.clientId
              << ". To connect:\n\n"
              << "  QUORVEX_CLIENT_KEY=" << toHex(client.versionOneProdKey) << " \\\n"
              << "  quorvex-demo --host " << sandbox.host() << " --ca " << certificate.string() << "\n\n"
              << "To sign with a client secret, set these instead:\n\n"
              << "  QUORVEX_CLIENT_KEY=" << toHex(client.versionTwoProdKey) << '\n'
              << "  QUORVEX_CLIENT_SECRET=" << client.clientSecret << "\n\nAccounts:\n\n"
              << std::left;
    for (const Account& account : sandbox.accounts()) {
        std::cout << "  " << account.uid << "  " << account.phone << "  " << std::setw(19) << account.email
                  << std::setw(12) << account.password << account.note << '\n';
    }
    std::cout << "\nDrumveld token for migration: " << sandbox.drumveldToken() << "\n\n" << std::flush;
}

void serveUntilInterrupted(int port)
{
    // Blocked before any thread starts, so that only sigwait sees them.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Sandbox sandbox(port);
    sandbox.onCodeSent(
        [](const SentCode& sent) { std::cout << "Code for " << sent.recipient << ": " << sent.code << std::endl; });
    const std::filesystem::path certificate = writeCertificate(sandbox);
    introduce(sandbox, certificate);
    int received = 0;
    sigwait(&signals, &received);
    std::filesystem::remove_all(certificate.parent_path());
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && arguments[0] == "--help") {
        std::cout << usage;
        return 0;
    }
    const auto port = portIn(arguments);
    if (!port) {
        std::cerr << usage;
        return 2;
    }
    try {
        serveUntilInterrupted(*port);
    } catch (const std::exception& error) {
        std::cerr << "quorvex-sandbox: " << error.what() << '\n';
        return 1;
    }
}

// A sandbox and a bare HTTPS client that trusts it.
#pragma once

#include "Sandbox/Crypto.h"

#include <Sandbox/Sandbox.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace quorvex::sandbox {

using Json = nlohmann::json;

class SandboxFixture : public testing::Test {
protected:
    std::unique_ptr<httplib::SSLClient> connect() const
    {
        auto connection = std::make_unique<httplib::SSLClient>("127.0.0.1", sandbox->port());
        const std::string pem = sandbox->certificatePem();
        const std::shared_ptr<BIO> memory(BIO_new_mem_buf(pem.c_str(), -1), BIO_free);
        const std::shared_ptr<X509> certificate(PEM_read_bio_X509(memory.get(), nullptr, nullptr, nullptr), X509_free);
        X509_STORE_add_cert(SSL_CTX_get_cert_store(connection->ssl_context()), certificate.get());
        connection->set_keep_alive(true);
        connection->set_tcp_nodelay(true);
        connection->set_url_encode(false);
        connection->set_read_timeout(std::chrono::minutes(2));
        return connection;
    }

    static std::string clientToken(const std::string& version, const std::string& key, const std::string& clientId)
    {
        const std::string content = toBase64Url(Json{{"kid", version}, {"alg", "HS256"}}.dump()) + '.'
                                    + toBase64Url(Json{{"iat", std::time(nullptr)}, {"sub", clientId}}.dump());
        const std::string jws = content + '.' + toBase64Url(hmacSha256(key, content));
        return "Client " + (version == "1" ? toBase64Url(toHex(jws)) : jws);
    }

    void signIn(const std::string& uid) { authorization = "Bearer " + sandbox->issueToken(uid); }

    void signOut()
    {
        authorization = clientToken("1", sandbox->credentials().versionOneProdKey, sandbox->credentials().clientId);
    }

    void SetUp() override { signOut(); }

    /// Sends a request, and sums its answer up as the step, or as the status and the kind of error.
    std::string send(const std::string& verb, const std::string& path, const Json& body = Json::array())
    {
        httplib::Request request{
            .method = verb, .path = "/api/varur/v1/" + path, .headers = {{"Authorization", authorization}}};
        if (verb == "POST")
            request.body = body.dump();
        const auto result = client->send(request);
        if (!result)
            return httplib::to_string(result.error());
        answer = Json::parse(result->body);
        if (!answer.contains("process"))
            return std::to_string(result->status) + errorIn(answer);
        process = answer["process"];
        return process["step"].get<std::string>() + errorIn(process);
    }

    std::string post(const std::string& path, const Json& body = Json::array()) { return send("POST", path, body); }

    std::string start(const std::string& path, const Json& body = {{"type", "Identifier"}, {"origin", "Wallet"}})
    {
        family = path;
        return post(path, body);
    }

    /// A text is sent as the body's "value".
    std::string step(const std::string& action, const Json& body = Json::array())
    {
        return post(family + '/' + process["id"].get<std::string>() + '/' + action,
                    body.is_string() ? Json{{"value", body}} : body);
    }

    std::unique_ptr<Sandbox> sandbox = std::make_unique<Sandbox>();
    std::unique_ptr<httplib::SSLClient> client = connect();
    std::string authorization;
    std::string family;
    Json answer;
    Json process;

private:
    static std::string errorIn(const Json& object)
    {
        return object.contains("error") ? ' ' + object["error"].value("rule", object["error"].value("type", "")) : "";
    }
};

} // namespace quorvex::sandbox

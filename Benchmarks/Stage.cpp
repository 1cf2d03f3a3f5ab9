#include "Stage.h"

#include "Common.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <fstream>
#include <limits>
#include <set>

namespace quorvex::bench {

double Stage::Run::operator[](const QString& key) const
{
    require(findings[key].isDouble(), "nothing was found for " + key);
    return findings[key].toDouble();
}

double Stage::Run::value(const QString& group, const QString& key) const
{
    return Run{.findings = findings[group].toObject()}[key];
}

int Stage::Run::connectionsOfCalls() const
{
    std::set<int> carriers;
    for (const sandbox::Request& request : requests) {
        if (!request.target.starts_with("/images/"))
            carriers.insert(request.connection);
    }
    return static_cast<int>(carriers.size());
}

Stage::Stage()
{
    give("host", m_sandbox.host());
    give("certificate", m_sandbox.certificatePem());
    give("clientId", m_sandbox.credentials().clientId);
    give("key", m_sandbox.credentials().versionOneProdKey);
    // Overwritten in place: a file system may flush a truncated file, and that would pad both sides of a ratio.
    const auto codeFile = std::make_shared<std::ofstream>(m_folder.filePath("code").toStdString());
    m_sandbox.onCodeSent([codeFile](const sandbox::SentCode& sent) { codeFile->seekp(0) << sent.code << std::flush; });
    recordSignIn();
}

void Stage::addAccountsOfOnePhone(int count)
{
    for (int i = 0; i < count; ++i) {
        const std::string uid = std::to_string(count * 1000 + i);
        m_sandbox.putAccount({.uid = uid,
                              .phone = phoneWithAccounts(count).toStdString(),
                              .password = password,
                              .displayName = "Аккаунт " + uid});
    }
}

void Stage::signIn(const sandbox::Account& account)
{
    m_sandbox.putAccount(account);
    give("token", m_sandbox.issueToken(account.uid));
}

void Stage::answerFirstRequest(const std::string& processKeys)
{
    const std::string body =
        R"({"process":{"id":"scripted","expireAt":"2999-01-01T00:00:00Z","addToBackStack":false,)" + processKeys + "}}";
    m_sandbox.script({.pathSuffix = "/login", .answer = sandbox::Answer{200, body}});
}

void Stage::servePictures(const std::string& suffix, const std::string& picture, std::chrono::milliseconds delay)
{
    m_sandbox.script({.pathSuffix = suffix,
                      .times = std::numeric_limits<int>::max(),
                      .answer = sandbox::Answer{200, picture, {{"Content-Type", "image/png"}}},
                      .delay = delay});
}

/// Keeps the library's own requests for the baselines to send.
void Stage::recordSignIn()
{
    const Run signIn = runHost("mediator");
    QJsonArray requests;
    for (const sandbox::Request& request : signIn.requests) {
        if (request.verb == "GET") {
            give("timeTarget", request.target); // Asked once in a process, and not in each sign-in.
            continue;
        }
        QJsonObject headers;
        for (const auto& [name, value] : request.headers)
            headers[name.c_str()] = value.c_str();
        const QString target =
            QString(request.target.c_str()).replace(signIn.findings["process"].toString(), "{process}");
        const QString body = QString(request.body.c_str()).replace(m_sandbox.lastCode().c_str(), "{code}");
        requests << QJsonObject{{"target", target}, {"headers", headers}, {"body", body}};
    }
    give("requests", QJsonDocument(requests).toJson().toStdString());
}

Stage::Run Stage::run(const QString& program, const QStringList& arguments)
{
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUORVEX_BENCH_FOLDER", m_folder.path());
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(variable, home.path());
    QProcess process;
    process.setProcessEnvironment(environment);

    m_sandbox.clearRequests();
    const int earlierConnections = m_sandbox.connectionCount();
    const double startedAt = now();
    process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
    const bool isDone = process.waitForFinished(300'000) && process.exitStatus() == QProcess::NormalExit;
    require(isDone && process.exitCode() == 0,
            program + ' ' + arguments.join(' ') + " failed: " + process.readAllStandardError());
    return {.startedAt = startedAt,
            .findings = QJsonDocument::fromJson(process.readAllStandardOutput()).object(),
            .requests = m_sandbox.requests(),
            .connections = m_sandbox.connectionCount() - earlierConnections};
}

void Stage::give(const QString& name, const std::string& content) const
{
    std::ofstream(m_folder.filePath(name).toStdString()) << content;
}

} // namespace quorvex::bench

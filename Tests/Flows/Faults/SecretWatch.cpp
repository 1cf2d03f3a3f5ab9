/*
 * Gathers the secrets that a sandbox knows of and searches the log and the written files for each
 * of them. `expectNoLeak` calls `secrets`, which joins the planted ones with the sandbox's keys,
 * accounts, requests and last code, and then tests each secret against each place. It belongs at
 * the end of a walk, as it judges what has been logged, written and requested by then.
 */
#include "Flows/Faults/SecretWatch.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace quorvex::test {
namespace {

/// Anything shorter, such as a country's code, turns up by chance.
constexpr qsizetype shortestSecret = 6;

// Takes a value by its key, matched anywhere and in any case, so "newPassword" counts. An object
// is searched for keys of its own. A value that is not a string becomes empty text, which
// `secrets` drops.
void collectSecrets(const QJsonObject& object, QSet<QByteArray>& found)
{
    static const QRegularExpression secretKey("password|code|answer|token|secret|cryptogram|uuid",
                                              QRegularExpression::CaseInsensitiveOption);
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (member->isObject())
            collectSecrets(member->toObject(), found);
        else if (member.key().contains(secretKey))
            found << member->toString().toUtf8();
    }
}

void collectSecrets(const sandbox::Request& request, QSet<QByteArray>& found)
{
    // "Bearer abc" gives "abc". Without the header the result is empty and is dropped later.
    found << QByteArray::fromStdString(request.header("Authorization").value_or("")).split(' ').last();
    found << QUrlQuery(QUrl(QString::fromStdString(request.target))).queryItemValue("session").toUtf8();
    collectSecrets(QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object(), found);
}

/// Six digits inside a longer number or identifier are not that code.
bool holdsSecret(const QByteArray& content, const QByteArray& secret)
{
    if (secret.size() > shortestSecret)
        return content.contains(secret);
    // Reached with six bytes: "123456" is found in "code=123456" but not in "71234560". Latin-1
    // turns each byte into one character, so binary files can be searched too.
    const QString alone = "(?<![[:alnum:]])" + QRegularExpression::escape(secret) + "(?![[:alnum:]])";
    return content.contains(secret) && QString::fromLatin1(content).contains(QRegularExpression(alone));
}

QMap<QString, QByteArray> writtenFiles()
{
    QMap<QString, QByteArray> contents;
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) {
        QDirIterator files(qEnvironmentVariable(folder), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            // Puts the path before the content, so a secret in a file's name is found as well. The
            // check of the path avoids reading a file twice if the folders overlap.
            if (!contents.contains(file.fileName()) && file.open(QIODevice::ReadOnly))
                contents[file.fileName()] = file.fileName().toUtf8() + '\n' + file.readAll();
        }
    }
    return contents;
}

} // namespace

SecretWatch::SecretWatch(sandbox::Sandbox& sandbox)
    : m_sandbox(sandbox)
{
}

void SecretWatch::expectNoLeak()
{
    const QByteArray log = m_log.take().join('\n').toUtf8();
    // Each flow talks to this host, so a log without its name recorded nothing, and the search
    // below would pass for no reason.
    EXPECT_TRUE(log.contains(m_sandbox.host().c_str())) << "The log is off";

    QMap<QString, QByteArray> places = writtenFiles();
    places["the log"] = log;
    for (const QByteArray& secret : secrets()) {
        for (auto place = places.cbegin(); place != places.cend(); ++place)
            EXPECT_FALSE(holdsSecret(*place, secret)) << secret.toStdString() << " is in " << qPrintable(place.key());
    }
}

QSet<QByteArray> SecretWatch::secrets() const
{
    const auto bytes = &QByteArray::fromStdString;
    QSet<QByteArray> found = m_planted;
    const sandbox::Credentials& keys = m_sandbox.credentials();
    // A key could also be written in an encoded form, so its hex and its unpadded Base64 are
    // searched for too.
    for (const std::string& key : {keys.clientSecret, keys.versionOneProdKey, keys.versionOneDevKey,
                                   keys.versionTwoProdKey, keys.versionTwoDevKey})
        found << bytes(key) << bytes(key).toHex() << bytes(key).toBase64(QByteArray::OmitTrailingEquals);
    for (const sandbox::Account& account : m_sandbox.accounts())
        found << bytes(account.password) << bytes(m_sandbox.tokenOf(account.uid));
    for (const sandbox::Request& request : m_sandbox.requests())
        collectSecrets(request, found);
    found << bytes(m_sandbox.lastCode());
    // Also removes the empty values gathered above, which any content would seem to hold.
    found.removeIf([](const QByteArray& secret) { return secret.size() < shortestSecret; });
    return found;
}

} // namespace quorvex::test

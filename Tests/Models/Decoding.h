#pragma once

// Checks that hold for every row of a decoding table.

#include "Support/JsonText.h"
#include "Support/Waiting.h"

#include <gtest/gtest.h>

namespace quorvex::test {

using Reread = QString (*)(const QJsonObject&);

/// `required` and `optional` are lists of members. All of them are kept and no other is. A member of the wrong type is
/// refused; one that is missing or null is refused if required, and absent if optional.
inline void expectStrictKeys(Reread read, const QString& required, const QString& optional = {})
{
    SCOPED_TRACE(required.toStdString());
    const QJsonObject whole = jsonObject('{' + required + (optional.isEmpty() ? "" : ",") + optional + '}');
    const auto readWith = [&](const QString& key, const QJsonValue& value) {
        QJsonObject changed = whole;
        changed.insert(key, value);
        return read(changed);
    };
    EXPECT_EQ(readWith("addedLater", 1), jsonText(whole));
    for (const QString& key : whole.keys()) {
        SCOPED_TRACE(key.toStdString());
        QJsonObject rest = whole;
        rest.remove(key);
        const QString whenAbsent = jsonObject('{' + optional + '}').contains(key) ? jsonText(rest) : "refused";
        EXPECT_EQ(read(rest), whenAbsent);
        EXPECT_EQ(readWith(key, QJsonValue::Null), whenAbsent);
        EXPECT_EQ(readWith(key, whole[key].isString() ? QJsonValue(1) : QJsonValue("1")), "refused");
    }
}

/// A date as the library writes it here, whatever the time zone.
inline QString dateAt(int hour)
{
    return '\'' + DateParser::string(QDateTime({2024, 5, 17}, {hour, 3, 9, 250}, Qt::UTC)) + '\'';
}

inline const QString userAccountKeys =
    "'uid':'1','email':{'title':'e','modifiable':true},'phone':{'title':'p','modifiable':false},"
    "'displayName':{'modifiable':true},'password':{'modifiable':true},'avatar':{'url':'https://a.example/a'},"
    "'language':{'value':'ru','modifiable':true},'services':[{'type':'Checkout','title':'s'}]";

} // namespace quorvex::test

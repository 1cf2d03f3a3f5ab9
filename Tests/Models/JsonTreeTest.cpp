/*
 * Holds JsonTree against Qt's own JSON parser: expectAsQt() gives both the same bytes, requires
 * them to agree on whether the text is taken, and walks the two results side by side through
 * expectSameValue(). The inputs are a table of edge cases and then thousands of random changes to
 * two seed texts. Nesting depth, and the lifetime of nodes when a tree moves, have tests of their
 * own.
 */
#include "Models/JsonTree.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <random>

namespace quorvex::test {
namespace {

/// Whether `node` holds what Qt's parser makes of the same text, as far as a reader can ask.
void expectSameValue(const JsonNode& node, const QJsonValue& qt, const std::string& where)
{
    // The path so far, such as ".a[1]", is printed with a failure, which would otherwise not tell
    // the level of recursion it came from.
    SCOPED_TRACE(where);
    // Qt's type leads, and the node must match it. A failed ASSERT leaves only this call, so the
    // siblings of a wrong value are still compared.
    switch (qt.type()) {
    case QJsonValue::Null:
        EXPECT_TRUE(node.isNull());
        break;
    case QJsonValue::Bool:
        ASSERT_EQ(node.kind(), JsonNode::Kind::boolean);
        EXPECT_EQ(node.toBool(), qt.toBool());
        break;
    case QJsonValue::Double: {
        ASSERT_EQ(node.kind(), JsonNode::Kind::number);
        EXPECT_EQ(node.toDouble(), qt.toDouble());
        // Qt's fallbacks tell when it has no whole number that fits.
        const bool whole = qt.toInteger(0) == qt.toInteger(1);
        // For 1.5 the fallbacks 0 and 1 come back, they differ, and the node must give no integer.
        // For 7 both calls give 7, which the node must give too.
        EXPECT_EQ(node.toInteger(), whole ? std::optional(qt.toInteger()) : std::nullopt);
        break;
    }
    case QJsonValue::String:
        ASSERT_EQ(node.kind(), JsonNode::Kind::string);
        EXPECT_EQ(node.toString(), qt.toString());
        break;
    case QJsonValue::Array: {
        ASSERT_EQ(node.kind(), JsonNode::Kind::array);
        const QJsonArray array = qt.toArray();
        // Checked before the loop, which indexes Qt's array by the count of the node's elements.
        ASSERT_EQ(node.elements().size(), array.size());
        qsizetype index = 0;
        for (const JsonNode element : node.elements()) {
            expectSameValue(element, array[index], where + '[' + std::to_string(index) + ']');
            ++index;
        }
        break;
    }
    case QJsonValue::Object: {
        ASSERT_EQ(node.kind(), JsonNode::Kind::object);
        const QJsonObject object = qt.toObject();
        // Compares the members all at once, including those whose keys the loop below passes over.
        EXPECT_EQ(node.toObject(), object);
        for (auto member = object.begin(); member != object.end(); ++member) {
            // member() is asked with a Latin-1 key. The Latin-1 bytes equal the UTF-8 ones only
            // for an ASCII key, so "a" is looked up by itself while "é", one byte against two, is
            // left to the comparison above.
            const QByteArray key = member.key().toLatin1();
            if (key.toStdString() == member.key().toStdString())
                expectSameValue(node.member(QLatin1String(key)), member.value(), where + '.' + key.toStdString());
        }
        break;
    }
    case QJsonValue::Undefined:
        FAIL() << "Qt gives no undefined value of a text";
    }
}

/// Both parsers take `text` or both refuse it, and what they take, they read alike.
void expectAsQt(const QByteArray& text)
{
    SCOPED_TRACE(text.toStdString());
    QJsonParseError failure;
    const QJsonDocument qt = QJsonDocument::fromJson(text, &failure);
    const std::optional<JsonTree> tree = JsonTree::parse(text);
    // Qt gives a null document for a text that it refuses. An empty object or array is not null,
    // so "[]" counts as taken.
    ASSERT_EQ(tree.has_value(), !qt.isNull()) << failure.errorString().toStdString();
    // A QJsonDocument has an object or an array at its root, so these two cases are enough.
    if (tree)
        expectSameValue(tree->root(), qt.isObject() ? QJsonValue(qt.object()) : QJsonValue(qt.array()), "");
}

TEST(JsonTree, TakesAndReadsWhatQtsParserDoes)
{
    // In the raw literals an escape reaches the parser as written, backslash included; the
    // ordinary literals put the byte itself into the text.
    const char* const texts[] = {
        // Containers, spaces, a byte-order mark, and where they go wrong.
        R"({"a":[1,{"b":[]},{}],"c":{"d":null}})",
        " \t\r\n{ \"a\" : [ true , false ] }\n ",
        "\xef\xbb\xbf{\"a\":1}",
        "\xef\xbb\xbf",
        "",
        "  ",
        "[]",
        R"("text")",
        "{\"a\":1}\x0b",
        R"({"a":1} x)",
        R"({"a":1}{})",
        R"({"a":1,})",
        R"({"a":[1,]})",
        R"({"a" 1})",
        R"({"a":1 "b":2})",
        R"({a:1})",
        R"({"a":[1})",
        R"({"a":)",
        R"({"a":tru})",
        R"({"a":nul})",
        // The last of a repeated key.
        R"({"a":1,"b":0,"a":2})",
        R"({"\u0061":5,"a":6,"\u0061":7})",
        // Numbers, with Qt's leniencies and its refusals out of range.
        R"({"a":[0,-0,-0.0,1.5,-2e3,1E2,1e0001,0.1]})",
        R"({"a":[1.,.5,-.5,1.e5]})",
        R"({"a":.e1})",
        R"({"a":01})",
        R"({"a":-01})",
        R"({"a":+1})",
        R"({"a":-})",
        R"({"a":1e})",
        R"({"a":1e+})",
        R"({"a":0x10})",
        R"({"a":NaN})",
        R"({"a":1e400})",
        R"({"a":-1e400})",
        R"({"a":1e-400})",
        R"({"a":1.7976931348623159e308})",
        R"({"a":[1.7976931348623157e308,4.9e-324,1e-320]})",
        R"({"a":[9223372036854775807,-9223372036854775808]})",
        R"({"a":[9223372036854775808,-9223372036854775809,12345678901234567890]})",
        R"({"a":[9007199254740993,9007199254740993.0,1e19,1e18]})",
        // Strings: escapes, surrogates, control characters, and UTF-8 that is not well formed.
        R"({"a":["\"\\\/\b\f\n\r\t","\u00e9\u00E9","\uD834\uDD1E","\ud800","\udc00x","\uDD1E\uD834","\u0000"]})",
        R"({"a":["\x","\q"]})",
        "{\"a\":\"\\\n\"}",
        R"({"a":"\u12"})",
        R"({"a":"\uZZZZ"})",
        R"({"a":"\u0041\u"})",
        R"({"a":"open)",
        "{\"a\":\"\\\xc3\xa9\"}",
        "{\"a\":\"x\ty\x01z\x7f\"}",
        "{\"a\":\"é日本😀\"}",
        "{\"é\":1}",
        "{\"a\":\"\xff\"}",
        "{\"a\":\"\xc0\xaf\"}",
        "{\"a\":\"\xc3\"}",
        "{\"a\":\"\xe0\x80\xaf\"}",
        "{\"a\":\"\xed\xa0\x80\"}",
        "{\"a\":\"\xf0\x80\x80\xaf\"}",
        "{\"a\":\"\xf4\x90\x80\x80\"}",
        "{\"a\":\"\xf5\x80\x80\x80\"}",
        "{\"a\":\xc3\xa9}",
    };
    for (const char* text : texts)
        expectAsQt(text);
    // These carry a NUL byte, at which the conversion from a plain char pointer would stop, so
    // their lengths are given: 7 characters and the NUL make 8.
    expectAsQt(QByteArray("{\"a\":1}\0", 8));
    expectAsQt(QByteArray("{\"a\":\"\0\"}", 9));
}

TEST(JsonTree, GoesAsDeepAsQtsParserWithoutRecursion)
{
    for (const int depth : {1024, 1025, 100'000}) {
        SCOPED_TRACE(depth);
        // The object is one level and the arrays are the rest, so depth 1024 has 1023 arrays and
        // is the deepest that is taken.
        const QByteArray text = "{\"a\":" + QByteArray(depth - 1, '[') + QByteArray(depth - 1, ']') + '}';
        EXPECT_EQ(JsonTree::parse(text).has_value(), depth <= 1024);
    }
    // Brackets that never close must be refused as well, without a stack frame spent on each.
    EXPECT_FALSE(JsonTree::parse(QByteArray(1'000'000, '[')).has_value());
}

TEST(JsonTree, AgreesWithQtOnMangledAnswers)
{
    const QByteArray seeds[] = {
        R"({"step":"ChooseAccount","accounts":[{"uid":"1","title":"Аккаунт","services":[]},{"uid":"2"}]})",
        R"({"error":{"type":"RuleViolation","parameters":{"phone":["\u0041b"]},"n":-1.5e3,"t":true}})",
    };
    // Mostly characters that mean something in JSON, with bytes at the end that can break UTF-8.
    // The draw below uses the size less one to leave out the terminating NUL.
    constexpr char alphabet[] = "{}[]\":,\\ue.-+01 9tfn\xc3\xa9\xff";
    std::mt19937 random(17); // The same cases in every run.
    for (const QByteArray& seed : seeds) {
        for (int round = 0; round < 3000; ++round) {
            // Each round starts again from the seed, so changes do not pile up over the rounds.
            QByteArray text = seed;
            // Rounds 0, 1 and 2 make one, two and three changes, and so on in turn. At most three
            // bytes are removed from a much longer seed, so the size used as divisor below cannot
            // reach zero.
            for (int change = 1 + round % 3; change > 0; --change) {
                const auto at = static_cast<qsizetype>(random() % static_cast<unsigned>(text.size()));
                const char byte = alphabet[random() % (sizeof alphabet - 1)];
                switch (random() % 3) {
                case 0:
                    text[at] = byte;
                    break;
                case 1:
                    text.insert(at, byte);
                    break;
                default:
                    text.remove(at, 1);
                }
            }
            expectAsQt(text);
            // Ends at the first text on which the parsers differ. The check is needed because an
            // ASSERT inside expectAsQt() returns from that function only, and the loop would go
            // on.
            if (testing::Test::HasFailure())
                return;
        }
    }
}

TEST(JsonTree, MovedTreesKeepTheirNodesAndQtsValuesReadAsTheirOwn)
{
    std::optional<JsonTree> parsed = JsonTree::parse(R"({"a":["x"]})");
    // The node is taken before the move and read after it, so it must not depend on the address of
    // the JsonTree object that it came from.
    const JsonNode element = *parsed->root().member(QLatin1String("a")).elements().begin();
    const JsonTree moved = std::move(*parsed);
    // Destroys the tree that was moved from; from here on only `moved` can keep the node's data
    // alive.
    parsed.reset();
    EXPECT_EQ(element.toString(), "x");

    // Each temporary tree lives until the end of its full expression, which is long enough to read
    // its nodes. An undefined value and a missing member both read as absent.
    EXPECT_TRUE(JsonTree::of(QJsonValue::Undefined).root().isAbsent());
    EXPECT_EQ(JsonTree::of("wallet").root().toString(), "wallet");
    EXPECT_EQ(JsonTree::of(QJsonObject{{"a", 7}}).root().member(QLatin1String("a")).toInteger(), 7);
    EXPECT_TRUE(JsonTree::of(QJsonObject{{"a", 7}}).root().member(QLatin1String("b")).isAbsent());
}

} // namespace
} // namespace quorvex::test

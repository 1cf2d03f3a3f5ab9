#include "Models/JsonTree.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace quorvex {

using json_tree::Kind;
using json_tree::Node;

namespace {

/// As deep as Qt's parser goes.
constexpr std::size_t maximumDepth = 1024;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexDigit(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// The four hex digits of a `\u` escape at `at`, or -1.
int hexUnit(const char* at)
{
    int unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexDigit(at[i]);
        if (digit < 0)
            return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

/// The length of the well-formed UTF-8 sequence at `at` that begins with a byte of 0x80 or more, or 0.
std::size_t utf8Length(const unsigned char* at, const unsigned char* end)
{
    const unsigned char lead = *at;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf)
        length = 2;
    else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0)
            low = 0xa0; // No overlong form.
        else if (lead == 0xed)
            high = 0x9f; // No surrogate.
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0)
            low = 0x90;
        else if (lead == 0xf4)
            high = 0x8f; // Nothing past U+10FFFF.
    } else
        return 0;
    if (static_cast<std::size_t>(end - at) < length || at[1] < low || at[1] > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (at[i] < 0x80 || at[i] > 0xbf)
            return 0;
    }
    return length;
}

/// A number's text as the grammar has it, more leniently where Qt's parser is: "1." and ".5" are numbers too.
struct NumberText {
    bool valid = false;
    bool whole = false; ///< Without a point or an exponent.
    const char* end = nullptr;
};

NumberText scanNumber(const char* at, const char* end)
{
    NumberText number;
    if (at < end && *at == '-')
        ++at;
    const char* digits = at;
    while (at < end && isDigit(*at))
        ++at;
    const bool leadingZero = at - digits > 1 && *digits == '0';
    bool anyDigit = at > digits;
    number.whole = true;
    if (at < end && *at == '.') {
        number.whole = false;
        const char* fraction = ++at;
        while (at < end && isDigit(*at))
            ++at;
        anyDigit = anyDigit || at > fraction;
    }
    if (!anyDigit || leadingZero)
        return number;
    if (at < end && (*at == 'e' || *at == 'E')) {
        number.whole = false;
        ++at;
        if (at < end && (*at == '+' || *at == '-'))
            ++at;
        const char* exponent = at;
        while (at < end && isDigit(*at))
            ++at;
        if (at == exponent)
            return number;
    }
    number.valid = true;
    number.end = at;
    return number;
}

/// The double of a number's text, or nothing if it is out of range, as Qt's parser refuses it.
std::optional<double> toDoubleChecked(const char* begin, const char* end)
{
    double value = 0;
    const auto [stop, failure] = std::from_chars(begin, end, value);
    if (failure != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

class Parser {
public:
    Parser(const QByteArray& text, std::vector<Node>& nodes)
        : m_begin(text.constData())
        , m_at(text.constData())
        , m_end(text.constData() + text.size())
        , m_nodes(nodes)
    {
    }

    bool parse()
    {
        if (m_end - m_at >= 3 && std::memcmp(m_at, "\xef\xbb\xbf", 3) == 0)
            m_at += 3;
        // Qt's parser takes an object or an array, and no other value, at the top.
        skipSpace();
        if (m_at == m_end || (*m_at != '{' && *m_at != '['))
            return false;
        if (!value())
            return false;
        skipSpace();
        return m_at == m_end;
    }

private:
    void skipSpace()
    {
        while (m_at < m_end && isSpace(*m_at))
            ++m_at;
    }

    quint32 offset(const char* at) const { return static_cast<quint32>(at - m_begin); }

    Node& add(Kind kind, const char* start)
    {
        Node& node = m_nodes.emplace_back();
        node.kind = kind;
        node.start = offset(start);
        return node;
    }

    /// A value and everything in it. Containers are kept on a stack of their own, so that depth costs no recursion.
    bool value()
    {
        std::vector<std::size_t> open;
        for (;;) {
            skipSpace();
            if (m_at == m_end)
                return false;
            if (*m_at == '{' || *m_at == '[') {
                if (open.size() == maximumDepth)
                    return false;
                const bool isObject = *m_at == '{';
                open.push_back(m_nodes.size());
                add(isObject ? Kind::object : Kind::array, m_at++);
                skipSpace();
                if (m_at < m_end && *m_at == (isObject ? '}' : ']')) {
                    close(open);
                } else {
                    if (isObject && !key())
                        return false;
                    continue;
                }
            } else if (!scalar())
                return false;
            // A value has ended: the container around it goes on or ends, perhaps with those around it.
            for (;;) {
                if (open.empty())
                    return true;
                skipSpace();
                if (m_at == m_end)
                    return false;
                const bool inObject = m_nodes[open.back()].kind == Kind::object;
                if (*m_at == ',') {
                    ++m_at;
                    if (inObject && !key())
                        return false;
                    break;
                }
                if (*m_at != (inObject ? '}' : ']'))
                    return false;
                close(open);
            }
        }
    }

    void close(std::vector<std::size_t>& open)
    {
        Node& node = m_nodes[open.back()];
        ++m_at;
        node.span = static_cast<quint32>(m_nodes.size() - open.back());
        node.length = offset(m_at) - node.start;
        open.pop_back();
    }

    /// A member's key and the colon after it.
    bool key()
    {
        skipSpace();
        if (m_at == m_end || *m_at != '"' || !string())
            return false;
        skipSpace();
        if (m_at == m_end || *m_at != ':')
            return false;
        ++m_at;
        return true;
    }

    bool scalar()
    {
        switch (*m_at) {
        case '"':
            return string();
        case 't':
            return literal("true", Kind::boolean, true);
        case 'f':
            return literal("false", Kind::boolean, false);
        case 'n':
            return literal("null", Kind::null, false);
        default:
            return number();
        }
    }

    bool literal(const char* word, Kind kind, bool plain)
    {
        const auto length = static_cast<std::ptrdiff_t>(std::strlen(word));
        if (m_end - m_at < length || std::memcmp(m_at, word, static_cast<std::size_t>(length)) != 0)
            return false;
        Node& node = add(kind, m_at);
        node.length = static_cast<quint32>(length);
        node.plain = plain;
        m_at += length;
        return true;
    }

    bool number()
    {
        const NumberText text = scanNumber(m_at, m_end);
        if (!text.valid)
            return false;
        // Up to 18 digits, a whole number always fits; any other is refused when out of range, as Qt does.
        if (!(text.whole && text.end - m_at <= 18) && !toDoubleChecked(m_at, text.end))
            return false;
        Node& node = add(Kind::number, m_at);
        node.length = offset(text.end) - node.start;
        node.plain = text.whole;
        m_at = text.end;
        return true;
    }

    /// A string at its opening quote. Control characters pass, and so does an unknown escape, which stands for the
    /// byte after the backslash as a Latin-1 character: Qt's parser takes both.
    bool string()
    {
        const char* start = ++m_at;
        bool plain = true;
        const auto* end = reinterpret_cast<const unsigned char*>(m_end);
        while (m_at < m_end) {
            const auto byte = static_cast<unsigned char>(*m_at);
            if (byte == '"') {
                Node& node = add(Kind::string, start);
                node.length = offset(m_at) - node.start;
                node.plain = plain;
                ++m_at;
                return true;
            }
            if (byte == '\\') {
                plain = false;
                if (m_end - m_at < 2)
                    return false;
                if (m_at[1] == 'u' && (m_end - m_at < 6 || hexUnit(m_at + 2) < 0))
                    return false;
                m_at += m_at[1] == 'u' ? 6 : 2;
            } else if (byte < 0x80) {
                ++m_at;
            } else {
                const std::size_t length = utf8Length(reinterpret_cast<const unsigned char*>(m_at), end);
                if (length == 0)
                    return false;
                m_at += length;
            }
        }
        return false;
    }

    const char* m_begin;
    const char* m_at;
    const char* m_end;
    std::vector<Node>& m_nodes;
};

/// A string's text with its escapes, which the parser has checked.
QString unescape(const char* at, const char* end)
{
    QString text;
    text.reserve(end - at);
    while (at < end) {
        const char* run = at;
        while (at < end && *at != '\\')
            ++at;
        if (at > run)
            text += QString::fromUtf8(run, at - run);
        if (at == end)
            break;
        const char escaped = at[1];
        at += 2;
        switch (escaped) {
        case 'b':
            text += u'\b';
            break;
        case 'f':
            text += u'\f';
            break;
        case 'n':
            text += u'\n';
            break;
        case 'r':
            text += u'\r';
            break;
        case 't':
            text += u'\t';
            break;
        case 'u':
            // A lone surrogate is kept as it came, as Qt keeps it.
            text += QChar(static_cast<char16_t>(hexUnit(at)));
            at += 4;
            break;
        default:
            text += QLatin1Char(escaped);
        }
    }
    return text;
}

} // namespace

JsonNode JsonNode::null()
{
    static constexpr Node node{.kind = Kind::null};
    return {&node, ""};
}

double JsonNode::toDouble() const
{
    if (kind() != Kind::number)
        return 0;
    if (const std::optional<qint64> whole = m_node->plain ? toInteger() : std::nullopt)
        return static_cast<double>(*whole);
    return toDoubleChecked(begin(), begin() + m_node->length).value_or(0);
}

std::optional<qint64> JsonNode::toInteger() const
{
    if (kind() != Kind::number)
        return std::nullopt;
    const char* end = begin() + m_node->length;
    if (m_node->plain) {
        qint64 value = 0;
        const auto [stop, failure] = std::from_chars(begin(), end, value);
        if (failure == std::errc() && stop == end)
            return value;
    }
    // As Qt reads it: a whole double in the range of a signed integer.
    const double number = toDoubleChecked(begin(), end).value_or(0.5);
    if (number != std::trunc(number) || number < -0x1p63 || number >= 0x1p63)
        return std::nullopt;
    return static_cast<qint64>(number);
}

QString JsonNode::toString() const
{
    if (kind() != Kind::string)
        return {};
    if (m_node->plain)
        return QString::fromUtf8(begin(), m_node->length);
    return unescape(begin(), begin() + m_node->length);
}

QJsonObject JsonNode::toObject() const
{
    if (kind() != Kind::object)
        return {};
    return QJsonDocument::fromJson(QByteArray::fromRawData(begin(), m_node->length)).object();
}

JsonNode JsonNode::member(QLatin1String key) const
{
    if (kind() != Kind::object)
        return {};
    JsonNode found;
    const Node* end = m_node + m_node->span;
    for (const Node* name = m_node + 1; name < end; name = name + 1 + name[1].span) {
        const bool matches = name->plain ? name->length == static_cast<quint32>(key.size())
                                               && std::memcmp(m_text + name->start, key.data(), name->length) == 0
                                         : JsonNode(name, m_text).toString() == key;
        if (matches)
            found = JsonNode(name + 1, m_text);
    }
    return found;
}

JsonNode::Elements JsonNode::elements() const
{
    if (kind() != Kind::array)
        return {nullptr, nullptr, m_text};
    return {m_node + 1, m_node + m_node->span, m_text};
}

qsizetype JsonNode::Elements::size() const
{
    qsizetype count = 0;
    for (const Node* node = m_first; node != m_end; node += node->span)
        ++count;
    return count;
}

std::optional<JsonTree> JsonTree::parse(QByteArray text)
{
    if (text.size() >= std::numeric_limits<qint32>::max())
        return std::nullopt;
    JsonTree tree;
    tree.m_text = std::move(text);
    // About a value for every eight bytes of an answer's usual shape; more costs a reallocation.
    tree.m_nodes.reserve(static_cast<std::size_t>(tree.m_text.size() / 8 + 1));
    if (!Parser(tree.m_text, tree.m_nodes).parse())
        return std::nullopt;
    return tree;
}

JsonTree JsonTree::of(const QJsonValue& value)
{
    if (value.isUndefined())
        return {};
    std::optional<JsonTree> tree = parse(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
    tree->m_root = 1; // Within the array that carries it.
    return std::move(*tree);
}

JsonNode JsonTree::root() const
{
    if (m_root >= m_nodes.size())
        return {};
    return {&m_nodes[m_root], m_text.constData()};
}

} // namespace quorvex

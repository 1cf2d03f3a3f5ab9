#pragma once

// A JSON text read once into a flat list of its values. Nothing is copied out of the text until it is asked for: a
// string becomes a QString only when it is read, and a member is found by comparing its key's bytes.

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QString>

#include <optional>
#include <vector>

namespace quorvex {

namespace json_tree {

enum class Kind : quint8 { absent, null, boolean, number, string, array, object };

/// One value as the text has it. A container's members follow it, each key before its value.
struct Node {
    quint32 start = 0;  ///< In the text: where the value begins; for a string, after its quote.
    quint32 length = 0; ///< In bytes; for a string, without its quotes.
    quint32 span = 1;   ///< This node and those of everything inside it.
    Kind kind = Kind::absent;
    /// A string without escapes, a number written as a whole one without a point or an exponent, or `true`.
    bool plain = false;
};

} // namespace json_tree

/// One value of a `JsonTree`, or no value at all: what a missing key or position reads as. It stays valid while the
/// tree that it comes from lives, even if the tree is moved.
class JsonNode {
public:
    using Kind = json_tree::Kind;

    JsonNode() = default;
    /// A null that no text holds.
    [[nodiscard]] static JsonNode null();

    [[nodiscard]] Kind kind() const { return m_node ? m_node->kind : Kind::absent; }
    [[nodiscard]] bool isAbsent() const { return kind() == Kind::absent; }
    [[nodiscard]] bool isNull() const { return kind() == Kind::null; }

    /// Each of these reads a value of its own kind; for another kind, it gives an empty value.
    [[nodiscard]] bool toBool() const { return kind() == Kind::boolean && m_node->plain; }
    [[nodiscard]] double toDouble() const;
    /// The number exactly, if it is a whole one that fits.
    [[nodiscard]] std::optional<qint64> toInteger() const;
    [[nodiscard]] QString toString() const;
    /// Copied into Qt's form, for a value that is kept as it came.
    [[nodiscard]] QJsonObject toObject() const;

    /// The member under `key`; the last one where the key comes more than once, as Qt's parser has it. Absent unless
    /// this is an object that has the key.
    [[nodiscard]] JsonNode member(QLatin1String key) const;

    /// The elements of an array, in order; nothing for any other kind.
    class Elements {
    public:
        class Iterator {
        public:
            JsonNode operator*() const { return {m_node, m_text}; }
            Iterator& operator++()
            {
                m_node += m_node->span;
                return *this;
            }
            bool operator==(const Iterator& other) const { return m_node == other.m_node; }

        private:
            friend class Elements;
            Iterator(const json_tree::Node* node, const char* text)
                : m_node(node)
                , m_text(text)
            {
            }
            const json_tree::Node* m_node;
            const char* m_text;
        };

        [[nodiscard]] Iterator begin() const { return {m_first, m_text}; }
        [[nodiscard]] Iterator end() const { return {m_end, m_text}; }
        [[nodiscard]] qsizetype size() const;

    private:
        friend class JsonNode;
        Elements(const json_tree::Node* first, const json_tree::Node* end, const char* text)
            : m_first(first)
            , m_end(end)
            , m_text(text)
        {
        }
        const json_tree::Node* m_first;
        const json_tree::Node* m_end;
        const char* m_text;
    };
    [[nodiscard]] Elements elements() const;

private:
    friend class JsonTree;
    JsonNode(const json_tree::Node* node, const char* text)
        : m_node(node)
        , m_text(text)
    {
    }

    [[nodiscard]] const char* begin() const { return m_text + m_node->start; }

    const json_tree::Node* m_node = nullptr;
    const char* m_text = nullptr;
};

/// A whole JSON text. It takes what Qt's parser takes, and gives the same values.
class JsonTree {
public:
    /// The tree of `text`, or nothing if it is no JSON.
    [[nodiscard]] static std::optional<JsonTree> parse(QByteArray text);
    /// The tree of a value that Qt holds; an undefined value gives a tree whose root is absent.
    [[nodiscard]] static JsonTree of(const QJsonValue& value);

    [[nodiscard]] JsonNode root() const;

private:
    JsonTree() = default;

    QByteArray m_text;
    std::vector<json_tree::Node> m_nodes;
    std::size_t m_root = 0;
};

} // namespace quorvex

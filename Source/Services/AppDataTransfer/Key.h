#pragma once

#include <QByteArray>

#include <vector>

namespace quorvex {

/// A copy of secret bytes that is kept out of the swap space, as far as the system allows.
class Key {
public:
    explicit Key(const QByteArray& bytes);
    ~Key();
    Q_DISABLE_COPY_MOVE(Key)

    [[nodiscard]] const char* data() const { return m_bytes.data(); }

private:
    const std::vector<char> m_bytes;
};

} // namespace quorvex

#pragma once

#include <QLineEdit>

#include <functional>

namespace quorvex::kit {

/// Takes a numeric code in separate cells. Of what is typed or pasted it keeps the digits.
class FixedLengthCodeControl : public QLineEdit {
public:
    FixedLengthCodeControl();

    /// The number of cells, at least one. It empties the control.
    void setLength(int length);
    /// Empties the control, and calls no handler.
    void clearCode();
    /// Marks the cells until the next edit.
    void setHasError(bool hasError);

    /// Called when an edit has filled the last cell.
    void onCode(std::function<void(const QString&)> handler) { m_onCode = std::move(handler); }
    /// Called after each edit by the user, at once: it must not destroy the control.
    void onChange(std::function<void(const QString&)> handler) { m_onChange = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void didEdit();

    int m_length = 4;
    bool m_hasError = false;
    QString m_code;
    std::function<void(const QString&)> m_onCode;
    std::function<void(const QString&)> m_onChange;
};

} // namespace quorvex::kit

#pragma once

#include <QLabel>

class QLineEdit;

// A label that shortens its name with "..." to fit its lines, shows the full
// name as tool tip when shortened, and renames in place through a line edit.
class RetractLabel : public QLabel
{
    Q_OBJECT
public:
    explicit RetractLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    int getTextWidth() const { return m_nTextWidth; }
    void setCanEditText(bool edit);
    void setPixelSize(int size) { m_nPixelSize = size; }
    QString getName() const { return m_strName; }
    void setIgnoreExten(bool ignore) { m_bIgnoreExtension = ignore; }
    QLineEdit* editor() const { return m_pEditor; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void emitChangeName();

public slots:
    void RenameOK();
    void NameChange(QString text);

private:
    QString m_strName;
    QLineEdit* m_pEditor = nullptr;
    QString m_strEditName;
    int m_nPixelSize = 13;
    int m_nTextWidth = -1;
    bool m_bIgnoreExtension = true;
};

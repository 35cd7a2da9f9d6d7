#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

class QBQBaseButton;
class QHBoxLayout;
class QVBoxLayout;

namespace Ui {
// The bar's form: a centred row of tab buttons at the top.
struct QVideoEditTag
{
    QVBoxLayout* m_verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QHBoxLayout* m_horizontalLayout = nullptr;
    QWidget* verticalLayoutWidget = nullptr;

    void setupUi(QWidget* form);
};
} // namespace Ui

// The editor's row of tab buttons; the selected tab stays checked and
// disabled so that it cannot be chosen again.
class QVideoEditTag : public QWidget
{
    Q_OBJECT
public:
    explicit QVideoEditTag(QWidget* parent = nullptr);
    ~QVideoEditTag() override;

    void createTag(QStringList names);
    void setSelectedTag(int index);
    void setHiddenTag(int index);
    void setShownTag(int index);
    void setDisableTag(int index, bool disable);
    void setBackgroundColor(QColor colour);

    int currentIndex() const { return m_nCurrentIndex; }
    QColor backgroundColor() const { return m_bgColor; }
    QStringList tagNames() const { return m_tagNames; }
    QList<QBQBaseButton*> buttons() const { return m_buttons; }
    QBQBaseButton* currentButton() const { return m_pCurrentButton; }

signals:
    void emitSelectedTag(int index);

private slots:
    void onButton();

private:
    QBQBaseButton* initButton(QString name);
    void deleteButtons();

    Ui::QVideoEditTag ui;
    int m_nCurrentIndex = 0;
    QStringList m_tagNames;
    QList<QBQBaseButton*> m_buttons;
    QBQBaseButton* m_pCurrentButton = nullptr;
    QColor m_bgColor = QColor(255, 0, 0);
};

#pragma once

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

class QTextImageButton;

class Ui_CategoriesBtnWgt
{
public:
    QWidget* layoutWidget = nullptr;
    QVBoxLayout* m_Layout = nullptr;
    QHBoxLayout* m_BtnHlLayout = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QString::fromUtf8("CategoriesBtnWgt"));
        form->resize(465, 128);
        layoutWidget = new QWidget(form);
        layoutWidget->setObjectName(QString::fromUtf8("layoutWidget"));
        layoutWidget->setGeometry(QRect(120, 40, 221, 44));
        // The owner installs the column on itself; the holder stays empty.
        m_Layout = new QVBoxLayout();
        m_Layout->setSpacing(0);
        m_Layout->setContentsMargins(0, 0, 0, 0);
        // A nested layout's default margins are 0.
        m_BtnHlLayout = new QHBoxLayout();
        m_BtnHlLayout->setSpacing(0);
        m_BtnHlLayout->setContentsMargins(0, 0, 0, 0);
        // The tabs start at the left, however wide the strip.
        m_BtnHlLayout->setAlignment(Qt::AlignLeft);
        m_Layout->addLayout(m_BtnHlLayout);
        m_Layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        form->setWindowTitle(QCoreApplication::translate("CategoriesBtnWgt", "Form"));
    }
};

namespace Ui {
class CategoriesBtnWgt : public Ui_CategoriesBtnWgt
{
};
} // namespace Ui

// The row of category tabs above a tile grid. The format dialog makes and
// styles the buttons; the row only lines them up, left to right, touching.
class CategoriesBtnWgt : public QWidget, public Ui::CategoriesBtnWgt
{
    Q_OBJECT
public:
    explicit CategoriesBtnWgt(QWidget* parent = nullptr);
    ~CategoriesBtnWgt() override;

    // The row becomes the button's parent.
    void AddBtnItem(QTextImageButton* btn);

protected:
    void paintEvent(QPaintEvent* event) override;
};

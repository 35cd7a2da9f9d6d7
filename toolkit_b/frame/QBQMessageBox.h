/*
 * Declares a message box that callers can run in one call through the static ShowMessage, which
 * returns an int, or set up step by step through the setters. Its look travels in a
 * QBQMessageBoxOption held by value, while the option callback is static and so shared by all
 * boxes.
 */
#pragma once

#include "toolkit_b/frame/QBQDialog.h"
#include "toolkit_b/frame/QBQMessageBoxOption.h"

#include <QList>

class QBQBaseButton;

// The skinned modal message box: title, icon, wrapped message, close button
// and answer buttons; its size follows the message.
class QBQMessageBox : public QBQDialog
{
    Q_OBJECT
public:
    enum Icon
    {
        NoIcon = 0,
        WarningIcon = 1,
        UnusedIcon = 2,
        SuccessIcon = 3,
        ErrorIcon = 4
    };
    // The values are separate bits, yet a parameter takes one style: OkButton | CancelButton
    // yields an int, which does not convert back without a cast.
    enum ButtonStyle
    {
        OkButton = 1,
        CancelButton = 2,
        YesNoButton = 4
    };
    using OptionCallback = void (*)(QBQMessageBoxOption*);

    // These match QMessageBox::Ok, Cancel, Yes, No and Close in value, and none equals
    // QDialog::Rejected (0) or QDialog::Accepted (1).
    static constexpr int kResultOk = 0x400;
    static constexpr int kResultCancel = 0x400000;
    static constexpr int kResultYes = 0x4000;
    static constexpr int kResultNo = 0x10000;
    static constexpr int kResultClose = 0x200000;

    static int ShowMessage(QWidget* parent, QString text, QString title = QString(), Icon icon = NoIcon,
                           ButtonStyle style = OkButton);
    static void setOptionCallback(OptionCallback callback);

    explicit QBQMessageBox(QWidget* parent);
    ~QBQMessageBox() override;

    void setTitle(QString title);
    QString getTitle() const;
    void setMessage(QString message);
    QString getMessage() const;
    void setMessageIcon(Icon icon);
    Icon getMessageIcon() const;
    void setButtonStyle(ButtonStyle style);
    void setMessageBoxOption(QBQMessageBoxOption option);
    QBQMessageBoxOption getMessageBoxOption() const;
    // QWidget::setPalette is not virtual, so this one hides it: a call through a QWidget pointer
    // reaches the QWidget version instead.
    void setPalette(const QPalette& palette);
    // The non-const reference needs a named QFont; a temporary does not bind to it.
    void setTitleFont(QFont& font);
    void setMessageFont(QFont& font);
    QFont messageFont() const;
    void setButtonColor(QColor normal, QColor hover, QColor pressed, QColor disabled);
    QRect getIconRect() const;
    QRect getTextRect() const;
    QRect getBtnRect() const;
    void releaseBtnList();

    // Read back for owners and tests.
    QSize minimumBoxSize() const { return m_minSize; }
    QSize textSize() const { return m_textSize; }
    QString wrappedMessage() const { return m_wrapped; }
    int textIndent() const { return m_textIndent; }
    QBQBaseButton* closeButton() const { return m_btnClose; }
    // The list is a copy, but the pointers in it are the box's own buttons.
    QList<QBQBaseButton*> answerButtons() const { return m_buttons; }

    // Greedy word wrap of one paragraph at a pixel width, as the box draws it.
    static QString wrapParagraph(const QString& paragraph, const QFontMetrics& metrics, int maxWidth);

    static OptionCallback s_pMessageBoxOptionCallback;

public slots:
    void OnBtnClose();
    void OnBtnDone();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

public:
    virtual void drawIcon(QPainter* painter);
    virtual void drawMessage(QPainter* painter);
    void resetControlLocation() override;

private:
    void Init();
    void InitMinSize();
    void InitBtn();
    void InitIcon();
    void calcTextSize(const QString& text);
    void calcBoxRect();
    void creatStyleButton();
    void addButton(const QString& text, int result);

    // A QImage is not a QObject, so no parent deletes it along with the box.
    QImage* m_icon = nullptr;
    QString m_message;
    Icon m_iconKind = NoIcon;
    QRect m_iconRect;
    QBQBaseButton* m_btnClose = nullptr;
    QList<QBQBaseButton*> m_buttons;
    ButtonStyle m_style = OkButton;
    QBQMessageBoxOption m_option;
    int m_minButtonWidth = 80;
    QSize m_minSize = QSize(0, 0);
    bool m_centred = false;
    // Starts as an invalid size, which keeps "not measured" apart from a measured size of 0 by 0.
    QSize m_textSize = QSize(-1, -1);
    QString m_wrapped;
    QRect m_textRect;
    int m_maxLineWidth = 500;
    int m_textIndent = 0;
};

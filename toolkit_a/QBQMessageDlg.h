/*
 * Keeps what the dialog needs between being filled in and being painted: texts, a style word,
 * owned images and the rectangles computed on show. A caller sets title, message and style, shows
 * the dialog and reads its result code. The one style word decides icon, button texts and result
 * alike.
 */
#pragma once

#include <QDialog>
#include <QFont>
#include <QPoint>
#include <QRect>

#include "toolkit_a/Ui_QBQMessageDlg.h"
#include "toolkit_b/frame/QBaseDrawWidget.h"

class QImage;
class QPixmap;

// Toolkit A's skinned message dialog: title, message with an optional icon,
// and one or two answer buttons ending it with a QMessageBox button code.
class QBQMessageDlg : public QDialog, private Ui_QBQMessageDlg
{
    Q_OBJECT
public:
    // Values are combined with OR: 0x412 is a yes/no question with the warning icon.
    enum StyleBits : unsigned int
    {
        StyleIcon = 0x2,
        // Not a flag but a two-bit field for the icon kind, read only when StyleIcon is set.
        StyleIconMask = 0x30,
        StyleCancel = 0x100,
        StyleRestart = 0x200,
        StyleYesNo = 0x400,
    };

    explicit QBQMessageDlg(QWidget* parent = nullptr);
    ~QBQMessageDlg() override;

    // These three setters neither lay out nor repaint, so call them before showing the dialog.
    void SetTitle(QString title) { m_strTitle = title; }
    void SetMessage(QString message) { m_strMessage = message; }
    void SetMessageStyle(unsigned int style) { m_nStyle = style; }
    void setMovePos(int x, int y);
    void setBackgroundImage(QString path);
    void setGridViewInfo(rectSize topLeft, rectSize topRight, rectSize bottomLeft, rectSize bottomRight);
    void GetAppPath(QString& path);
    void InitConnects();
    void LoadBorderImg();
    void LoadTitleIconImg();
    void InitMessageRect();
    void InitButton();
    bool InitIcon();
    void SetButtonPos();
    void DrawBackground(QPainter* painter);
    void DrawTexts(QPainter* painter);
    void SetTitleImageRect();
    void SetIconRect();
    void DrawTop(QPainter* painter);
    void DrawBottom(QPainter* painter);
    void DrawLeft(QPainter* painter);
    void DrawRight(QPainter* painter);
    void DrawBorder(QPainter* painter);

    QRect messageRect() const { return m_rcMessage; }
    QRect dialogRect() const { return m_rcDialog; }
    // Where the title icon and the message icon are drawn; null without one.
    QRect titleImageRect() const { return m_rcTitleIcon; }
    QRect iconRect() const { return m_rcIcon; }
    QTextImageButton* okButton() const { return m_btnOk; }
    QTextImageButton* cancelButton() const { return m_btnCancel; }
    QImageButton* closeButton() const { return m_btnClose; }
    bool hasMessageIcon() const;

public slots:
    void OnBtnOk();
    void OnBtnCancel();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString imagePath(const QString& name) const;
    int messageWidth(const QFontMetrics& metrics) const;

    QPoint m_ptPressOffset;
    QString m_strAppPath;
    QString m_strTitle = "Veltrano Clip Trimmer";
    QString m_strMessage;
    QRect m_rcTitle;
    QRect m_rcMessage;
    QFont m_fontTitle;
    QFont m_fontMessage;
    // The raw image pointers are owned and deleted in the destructor. QObject forbids copying, so
    // no second dialog can end up sharing them.
    QPixmap* m_pTitleIcon = nullptr;
    QPixmap* m_pMessageIcon = nullptr;
    QRect m_rcTitleIcon;
    QRect m_rcIcon;
    // The planned geometry, computed before the window receives it in showEvent.
    QRect m_rcDialog;
    QPixmap* m_pBorderTop = nullptr;
    QPixmap* m_pBorderBottom = nullptr;
    QPixmap* m_pBorderLeft = nullptr;
    QPixmap* m_pBorderRight = nullptr;
    int m_nMoveX = -1;
    int m_nMoveY = -1;
    QImage* m_pBackground = nullptr;
    // In the order top left, top right, bottom left, bottom right.
    rectSize m_corners[4];
    unsigned int m_nStyle = 0;
};

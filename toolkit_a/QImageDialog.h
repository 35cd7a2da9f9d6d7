#pragma once

#include <QDialog>
#include <QPoint>

class QImage;

// A dialog painted with one background at its natural size, dragged by a
// strip along its top.
class QImageDialog : public QDialog
{
    Q_OBJECT
public:
    explicit QImageDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QImageDialog() override;

    bool SetImageBackgroud(QString path);
    static QString GetApplicationPath() { return s_strAppPath; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static QString s_strAppPath;

    QImage* m_pBackground = nullptr;
    QPoint m_ptPressOffset;
    bool m_bPressed = false;
};

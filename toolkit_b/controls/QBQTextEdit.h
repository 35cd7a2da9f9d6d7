/*
 * Declares the frame around an inner QTextEdit, which textEdit() exposes for direct use while the
 * frame keeps ownership.
 */
#pragma once

#include "toolkit_b/controls/QBQBaseRectImageDraw.h"

#include <QWidget>

class QTextEdit;
class QBQTextEditPrivate;

// A skinned frame holding a transparent text edit inset by margins.
class QBQTextEdit : public QWidget, public QBQBaseRectImageDraw
{
    Q_OBJECT
public:
    explicit QBQTextEdit(QWidget* parent = nullptr);
    ~QBQTextEdit() override;

    bool setBackgroundImage(QString path);
    void setEditMargins(int left, int top, int right, int bottom);
    void setEditMargins(QMargins margins);
    QTextEdit* textEdit() const;

signals:
    // QTextEdit's own textChanged has no argument; this one carries the full plain text.
    void textChanged(QString text);

public slots:
    void textEditChange();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QBQTextEditPrivate* d;
};

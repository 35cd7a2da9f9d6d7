#pragma once

#include "app/Ui_ConvertWidget.h"

#include <QWidget>

// The Convert page of the preferences: what follows the last job, and the
// output folder. The folder reaches the process on Ok; the main window
// stores it afterwards.
class ConvertWidget : public QWidget, public Ui::ConvertWidget
{
    Q_OBJECT
public:
    explicit ConvertWidget(QWidget* parent = nullptr);

    void saveSetting();
    void retranslateUi();
    void SetOutPath(QString path);

    void InitCtrl();
    void InitBtn();
    void InitOutPath();

    static QString defaultOutPath();

public slots:
    void OnChangePath();
    void OnResetPath();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fillFinishedItems();

    QString m_strOutPath;
};

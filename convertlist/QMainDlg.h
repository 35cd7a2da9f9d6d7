#pragma once

#include <QStringList>
#include <QWidget>

// The list page in the middle of the main window: the rows, the import and
// the conversion control. This first form holds no list yet: it only has
// the signals and operations the main window talks to.
class QMainDlg : public QWidget
{
    Q_OBJECT
public:
    explicit QMainDlg(QWidget* parent = nullptr);

    void retranslateUi();
    void addImportFile();
    void addImportFile(QStringList paths);
    void OnConvert();
    void OnStopConvert();
    void setIsMeger(bool merge);
    bool isMeger() const { return m_bMerge; }

signals:
    void sendMainListIsEmpty(bool hasRows);
    void emitIsStartConverter(bool converting);
    void sendConvertedCount();
    void sendFormatChanged();
    void sendLosslessChanged();

private:
    bool m_bMerge = false;
};

/*
 * Holds the settings in one shared object that getProjectConfig() creates on demand and
 * releaseProjectConfig() destroys. The setters just store and the getters hand out copies, so a
 * later change reaches a reader when it asks again. No signal announces a change.
 */
#pragma once

#include <QFont>
#include <QMargins>
#include <QString>

// The toolkit's process-wide project settings: names, dialog margins and
// bar heights, default font. Filled by the application at start-up.
class QProjectConfig
{
public:
    static QProjectConfig* getProjectConfig();
    // Pointers obtained earlier are dangling after this call, so fetch the object again instead of
    // keeping it.
    static void releaseProjectConfig();

    QString companyName() const { return m_companyName; }
    void setCompanyName(QString name) { m_companyName = name; }
    QString projectName() const { return m_projectName; }
    void setProjectName(QString name) { m_projectName = name; }
    QString projectShortName() const { return m_shortName; }
    void setProjectShortName(QString name) { m_shortName = name; }
    QString projectVersionName() const { return m_versionName; }
    void setProjectVersionName(QString name) { m_versionName = name; }

    QMargins getTransparentMargins() const { return m_margins; }
    // One number serves all four sides: 8 gives margins of 8, 8, 8, 8.
    void setTransparentMargins(int margin) { m_margins = QMargins(margin, margin, margin, margin); }
    void setTransparentMargins(int left, int top, int right, int bottom)
    {
        m_margins = QMargins(left, top, right, bottom);
    }
    void setTransparentMargins(QMargins& margins) { m_margins = margins; }

    void setDlgTopAndBottom(int top, int bottom)
    {
        m_dlgTop = top;
        m_dlgBottom = bottom;
    }
    int dlgTop() const { return m_dlgTop; }
    int dlgBottom() const { return m_dlgBottom; }

    void setFont(QFont font) { m_font = font; }
    QFont font() const { return m_font; }

private:
    // Private, so that outside code has to go through getProjectConfig().
    QProjectConfig() = default;

    QString m_companyName;
    QString m_projectName;
    QString m_shortName;
    QString m_versionName;
    // These two heights apply until setDlgTopAndBottom() is called.
    int m_dlgTop = 22;
    int m_dlgBottom = 50;
    QMargins m_margins;
    QFont m_font;
};

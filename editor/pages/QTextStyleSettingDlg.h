#pragma once

#include "toolkit_b/frame/QBQDialog.h"

#include <QFont>

#include <cstdint>
#include <string>

class QBQBaseButton;
class QBQButtonExtend;
class QBQDoubleSpinBox;
class QLabel;
class QVideoEditingSettings;

// The look of a rendered line of text, as the two text dialogs edit it.
struct VETextLook
{
    std::string font;
    int32_t size = 0;
    int32_t bold = 0;
    int32_t italic = 0;
    int32_t underline = 0;
    int32_t strikeout = 0;
    uint32_t colour = 0;
    uint32_t shadowColour = 0;
    uint32_t outlineColour = 0;
    double shadowOffset = 0.0;
    double outlineSize = 0.0;
    double spacingH = 0.0;
    double spacingV = 0.0;

    // Both records name these fields alike.
    template <typename Record>
    void readFrom(const Record& r)
    {
        font = r.font;
        size = r.size;
        bold = r.bold;
        italic = r.italic;
        underline = r.underline;
        strikeout = r.strikeout;
        colour = r.colour;
        shadowColour = r.shadowColour;
        outlineColour = r.outlineColour;
        shadowOffset = r.shadowOffset;
        outlineSize = r.outlineSize;
        spacingH = r.spacingH;
        spacingV = r.spacingV;
    }

    template <typename Record>
    void writeTo(Record& r) const
    {
        r.font = font;
        r.size = size;
        r.bold = bold;
        r.italic = italic;
        r.underline = underline;
        r.strikeout = strikeout;
        r.colour = colour;
        r.shadowColour = shadowColour;
        r.outlineColour = outlineColour;
        r.shadowOffset = shadowOffset;
        r.outlineSize = outlineSize;
        r.spacingH = spacingH;
        r.spacingV = spacingV;
    }
};

// The "Font" dialog both the watermark text and the subtitles use: font,
// colours, shadow, outline and spacing, each change written into the model
// at once. The subclass says which record of the model it edits.
class QTextStyleSettingDlg : public QBQDialog
{
    Q_OBJECT
public:
    // okWidth: width of OK and Cancel; gap: between the left labels and
    // their controls, and between the right labels and theirs.
    QTextStyleSettingDlg(QWidget* parent, int okWidth, int gap);

    void setEditSettings(QVideoEditingSettings* settings) { m_pEditSettings = settings; }

    // The font the font dialog opens with, and what a chosen font stores.
    static QFont fontOf(const VETextLook& look);
    static void takeFont(const QFont& font, VETextLook& look);

    QLabel* m_lblFontColor = nullptr;
    QBQButtonExtend* m_btnTextColor = nullptr;
    QLabel* m_lblShadow = nullptr;
    QBQButtonExtend* m_btnShadowColor = nullptr;
    QLabel* m_lblOutline = nullptr;
    QBQButtonExtend* m_btnOutlineColor = nullptr;
    QLabel* m_lblSpacingH = nullptr;
    QBQDoubleSpinBox* m_dspSpacingH = nullptr;
    QLabel* m_lblFontName = nullptr;
    QBQBaseButton* m_btnFont = nullptr;
    QLabel* m_lblShadowOff = nullptr;
    QBQDoubleSpinBox* m_dspShadowOff = nullptr;
    QLabel* m_lblOutlineSize = nullptr;
    QBQDoubleSpinBox* m_dspOutlineSize = nullptr;
    QLabel* m_lblSpacingV = nullptr;
    QBQDoubleSpinBox* m_dspSpacingV = nullptr;
    QBQBaseButton* m_btnReset = nullptr;
    QBQBaseButton* m_btnOK = nullptr;
    QBQBaseButton* m_btnCancel = nullptr;
    QBQBaseButton* m_btnClose = nullptr;
    QBQBaseButton* m_btnMin = nullptr;
    QBQBaseButton* m_btnMax = nullptr;

public slots:
    void onFont();
    void onColor();
    void valueChanged(double value);
    void onReset();

protected:
    // The record's look; false without a model.
    virtual bool readLook(VETextLook& look) const = 0;
    // Copies the record out of the model, puts the look in and writes it back.
    virtual void writeLook(const VETextLook& look) = 0;

    void showEvent(QShowEvent* event) override;
    void resetControlLocation() override;
    void loadingSetting();

    QVideoEditingSettings* m_pEditSettings = nullptr;
    bool m_bLoaded = false;

private:
    void setupForm();
    void initControls();
    void showFontName(const std::string& name);

    int m_gap;
};

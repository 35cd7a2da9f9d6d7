#pragma once

#include <QObject>

// Holds one reference to a decoded frame of the codec library (format 0:
// planar YUV 4:2:0; 30: packed B,G,R,A). Safe without a frame.
class BQFrameClass : public QObject
{
    Q_OBJECT
public:
    explicit BQFrameClass(QObject* parent = nullptr);
    ~BQFrameClass() override;

    void Create_Frame();
    void* Reference_Frame(void* frame);
    void Release_Frame();
    bool IsCreateFrame() const { return m_handle != nullptr; }

    unsigned GetVideoFormat_Frame();
    unsigned GetVideoWidth_Frame();
    unsigned GetVideoHeight_Frame();
    unsigned GetVideoStride_Frame(unsigned plane);
    unsigned char* GetVideoData_Frame(unsigned plane);

private:
    void* m_handle = nullptr;
};

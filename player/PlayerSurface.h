#pragma once

// What a player dialog asks of the player inside it; the stand-alone and the
// edited-file players each answer with their own player.
class PlayerSurface
{
public:
    virtual ~PlayerSurface() = default;
    virtual void setFullScreen(bool bFull) = 0;
    virtual void startShowPlayWgt() = 0;
    virtual void ResizeVideoWindow() = 0;
    virtual void reseizeBtnLocation() = 0;
    virtual void OnClose() = 0;
};

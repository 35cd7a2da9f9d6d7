/*
 * Defines the record that the sort model and the delegate reach through an untyped pointer. Most
 * properties are plain fields behind virtual accessors, so a derived record can compute them
 * instead; the check state and date live in the QDataStorage base. The accessors take no lock:
 * callers that share a row between threads bracket their access with Lock() and UnLock().
 */
#pragma once

#include "toolkit_b/table/QDataStorage.h"

#include <QtGlobal>

#include <string>

class QChunkControl;
class QMutex;

// One row of a table: the properties the table framework reads, plus the
// typed store for whatever a derived record keeps.
class IBaseChunk : public QDataStorage
{
public:
    // Without withLock there is no mutex, and Lock() and UnLock() do nothing.
    explicit IBaseChunk(bool withLock = false);
    virtual ~IBaseChunk();
    // Not copyable: two copies would delete the same mutex and control.
    IBaseChunk(const IBaseChunk&) = delete;
    IBaseChunk& operator=(const IBaseChunk&) = delete;

    // The sort model and the delegate use 0 for unchecked, 1 for partial and 2 for checked.
    virtual void SetCheck(int state);
    virtual int GetCheck();
    virtual void SetTitle(std::string title) { m_title = title; }
    virtual std::string GetTitle() { return m_title; }
    virtual void SetID(int id) { m_id = id; }
    virtual int GetID() { return m_id; }
    // A bare pointer that the row neither follows nor deletes; the same holds for setData().
    virtual void SetOwner(void* owner) { m_owner = owner; }
    virtual void* GetOwner() { return m_owner; }
    virtual void setDate(std::string date);
    virtual std::string getDate();
    virtual void setHash(std::string hash) { m_hash = hash; }
    virtual std::string getHash() { return m_hash; }
    virtual void setLocation(std::string location) { m_location = location; }
    virtual std::string getLocation() { return m_location; }
    virtual void setEnable(bool enable) { m_enable = enable; }
    virtual bool getEnable() { return m_enable; }
    // QBQBaseSortModel reads this as UTF-8 and hides the row when the id occurs in its filter
    // text. A row with an empty id is not hidden that way.
    virtual void SetFilterId(std::string id) { m_filterId = id; }
    virtual std::string GetFilterId() { return m_filterId; }
    virtual void setItemSearchText(std::string text) { m_searchText = text; }
    virtual std::string getItemSearchText() { return m_searchText; }
    virtual void setImage(std::string path) { m_image = path; }
    virtual std::string GetImage() { return m_image; }
    virtual void setThumbnailImage(std::string path) { m_thumbnail = path; }
    virtual std::string getThumbnailImage() { return m_thumbnail; }
    virtual void SetImageLen(int length) { m_imageLength = length; }
    virtual int GetImageLen() { return m_imageLength; }
    virtual void setData(void* data) { m_data = data; }
    virtual void* getData() { return m_data; }
    // Just a mark: the row stays in place, and the sort model decides whether to show it.
    virtual void setIsDeleted(bool deleted) { m_deleted = deleted; }
    virtual bool isDeleted() { return m_deleted; }
    virtual void setSortValue(double value) { m_sortValue = value; }
    virtual double getSortValue() const { return m_sortValue; }
    virtual void setControlShow(bool show) { m_controlShow = show; }
    virtual bool getControlShow() { return m_controlShow; }
    virtual void setToolTipText(std::string text) { m_toolTip = text; }
    virtual std::string getToolTipText() { return m_toolTip; }
    virtual void setItemMaskImage(std::string path) { m_maskImage = path; }
    virtual std::string getItemMakeImage() { return m_maskImage; }
    virtual void Reset();
    virtual bool remove() { return true; }

    // Each Lock() needs its UnLock(). The mutex is a default QMutex, so locking twice from one
    // thread deadlocks.
    void Lock();
    void UnLock();
    void setColumnEnable(int column, bool enable);
    bool getColumnEnable(int column) const;
    // The row keeps ownership of the returned object, which dies with it.
    QChunkControl* getChunkControl();

private:
    int m_id = 0;
    void* m_owner = nullptr;
    bool m_enable = true;
    std::string m_image;
    std::string m_thumbnail;
    int m_imageLength = 0;
    std::string m_location;
    std::string m_hash;
    std::string m_title;
    std::string m_filterId;
    std::string m_toolTip;
    std::string m_maskImage;
    // All bits set: each of the 32 columns starts enabled.
    quint32 m_columnEnable = 0xFFFFFFFFu;
    QMutex* m_lock = nullptr;
    void* m_data = nullptr;
    bool m_deleted = false;
    std::string m_searchText;
    bool m_controlShow = true;
    double m_sortValue = 0.0;
    QChunkControl* m_chunkControl = nullptr;
};

/*
 * Keeps one creator for the whole program in a function-local static, built at first use, so it
 * can be set during static initialisation.
 */
#include "app/QPlayDlgFactory.h"

#include <QDebug>

namespace {

QPlayDlgFactory::Creator& creator()
{
    static QPlayDlgFactory::Creator c;
    return c;
}

} // namespace

void QPlayDlgFactory::setCreator(Creator c)
{
    creator() = std::move(c);
}

IHistoryPlayer* QPlayDlgFactory::create(QWidget* parent)
{
    if (!creator()) {
        qDebug("QPlayDlgFactory: no player is built in; nothing is played");
        return nullptr;
    }
    return creator()(parent);
}

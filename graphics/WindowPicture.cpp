/*
 * Picks the window picture from two codes, sending every value outside the tested ones to a
 * default.
 */
#include "graphics/WindowPicture.h"

WindowPicture WindowPictureFor(int tipologia, int apertura)
{
    const bool right = apertura == 1;
    if (tipologia == 0)
        return right ? WindowPicture::SingolaR : WindowPicture::SingolaL;
    return right ? WindowPicture::DoppiaR : WindowPicture::DoppiaL;
}

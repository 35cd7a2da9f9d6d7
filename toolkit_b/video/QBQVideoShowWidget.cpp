/*
 * Shows video frames, packed four-byte pixels or planar YUV, in an OpenGL widget. The show methods
 * copy the caller's pixels into a record, queue it under a mutex and emit a signal; the connected
 * slot takes one record, uploads it to textures and asks for a repaint, and paintGL draws what was
 * uploaded last. Both kinds share one queue and a slot takes the first record, so frames must be
 * queued and signalled in the same order. A call with null pixels travels the same way and clears
 * the picture. OpenGL state is touched in the slots, the GL callbacks and reset, not in the show
 * methods.
 */
#include "toolkit_b/video/QBQVideoShowWidget.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_2_0>

#include <atomic>

#include <cstdio>
#include <cstring>
#include <list>
#include <mutex>
#include <vector>

namespace {

// Bounds the memory held by frames that arrive faster than they are uploaded; further frames are
// refused, not the oldest ones discarded.
const int kMaxPending = 9;

// One queued frame. Copying a record copies the pointers, not the pixels, so ownership passes with
// the copy and one holder alone may call release. A null first buffer marks a request to clear the
// picture.
struct FrameRecord
{
    int width = 0;
    int height = 0;
    unsigned char* buffers[3] = {nullptr, nullptr, nullptr};
    int lineSizes[3] = {0, 0, 0};

    void release()
    {
        for (unsigned char*& b : buffers) {
            delete[] b;
            // Nulled so that a second release of the same record does nothing.
            b = nullptr;
        }
    }
};

// Smallest power of two that is not below x: 640 gives 1024, 512 stays 512, and 1 or less gives 1.
int nextPowerOfTwo(int x)
{
    int p = 1;
    while (p < x)
        p <<= 1;
    return p;
}

// Texture sides are powers of two and at least 128, so a frame usually covers just part of its
// texture; hScale and vScale hold that part.
int textureDimension(int x)
{
    return qMax(128, nextPowerOfTwo(x));
}

// Passes positions through unchanged, so the vertices must already be in clip space from -1 to 1.
// The two attribute names are tied to locations 0 and 1 before linking.
const char* const kVertexShader =
    "attribute vec4 vPosition;\nattribute vec2 a_texCoord;\nvarying vec2 tc;\nvoid main(void)\n{\n"
    "    gl_Position = vPosition;\n    tc = a_texCoord;\n}\n";

// Converts limited-range YUV to RGB. The matrix is filled column by column: the first three
// numbers weight Y, the next three U, the last three V. Luma 16 is about 0.0627, which ends near 0
// and shows black; luma 235 is about 0.9216, and (0.9216 - 0.0625) * 1.164 is about 1, white.
const char* const kFragmentShader =
    "varying vec2 tc;\nuniform sampler2D SamplerY;\nuniform sampler2D SamplerU;\nuniform sampler2D SamplerV;\n"
    "void main(void)\n{\n    vec3 yuv;\n    vec3 rgb;\n    yuv.x = texture2D(SamplerY, tc).r - 0.0625;\n"
    "    yuv.y = texture2D(SamplerU, tc).r - 0.5;\n    yuv.z = texture2D(SamplerV, tc).r - 0.5;\n"
    "    rgb = mat3(1.164, 1.164, 1.164, 0, -0.392, 2.017, 1.596, -0.813, 0) * yuv;\n"
    "    gl_FragColor = vec4(rgb, 1);\n}\n";

} // namespace

class QBQVideoShowWidgetPrivate
{
public:
    GLuint packedTexture = 0;
    GLuint yTexture = 0;
    GLuint uTexture = 0;
    GLuint vTexture = 0;
    GLuint program = 0;
    GLuint vertexShader = 0;
    GLuint fragmentShader = 0;
    // Zero frame sizes mean that there is nothing to draw, and paintGL then shows the background
    // alone.
    int frameWidth = 0;
    int frameHeight = 0;
    int textureWidth = 0;
    int textureHeight = 0;
    // Share of the texture that the frame covers, used as the largest texture coordinate: a frame
    // 640 wide in a texture 1024 wide gives 0.625.
    float hScale = 1.0f;
    float vScale = 1.0f;
    // The kind of the last frame uploaded. The sizes above are shared by both
    // kinds, so a change of kind allocates the new kind's textures again.
    enum class Kind
    {
        None,
        Packed,
        Planar
    } shown = Kind::None;
    // Frames handed in and not yet drawn. Kept under the queue lock together
    // with the queue, so that a reset between the count and the append can
    // never leave a record the count does not know about.
    int pending = 0;
    // A standard mutex, so that thread checkers see the ordering it gives.
    mutable std::mutex lock;
    std::list<FrameRecord> queue;
    QColor background = QColor(0, 0, 0, 255);
    // Atomic because refused frames are counted on the thread that calls the show methods, while
    // the getters may run on another.
    std::atomic<int> dropped{0};
    std::atomic<int> drawn{0};

    void refuse(const char* tooSlow)
    {
        ++dropped;
        std::printf("%s\n", tooSlow);
        std::fflush(stdout);
    }

    // Appends a record unless it carries pixels and the queue is full; a
    // refused record's buffers are released here.
    bool enqueue(FrameRecord& record, const char* tooSlow)
    {
        {
            std::lock_guard<std::mutex> locker(lock);
            // A clear request is accepted even when the queue is full, since it holds no pixels
            // and losing it would leave an old picture on screen.
            if (record.buffers[0] == nullptr || pending < kMaxPending) {
                ++pending;
                queue.push_back(record);
                return true;
            }
        }
        // Runs after the lock is given up, so freeing and printing do not hold up the other
        // thread.
        record.release();
        refuse(tooSlow);
        return false;
    }

    // Lets the show methods refuse a frame before they copy its pixels. The answer can be out of
    // date at once, so enqueue tests again under the lock that covers the append.
    bool isFull() const
    {
        std::lock_guard<std::mutex> locker(lock);
        return pending >= kMaxPending;
    }

    // Hands the buffers over to the caller, who must release them. The pending count stays as it
    // is until frameHandled, so a frame being uploaded still counts against the limit.
    bool takeFirst(FrameRecord& record)
    {
        std::lock_guard<std::mutex> locker(lock);
        if (queue.empty())
            return false;
        record = queue.front();
        queue.pop_front();
        return true;
    }

    void frameHandled()
    {
        std::lock_guard<std::mutex> locker(lock);
        // The test keeps the count from going below zero when reset has cleared it in the
        // meantime.
        if (pending > 0)
            --pending;
    }
};

QBQVideoShowWidget::QBQVideoShowWidget(QWidget* parent)
    : QOpenGLWidget(parent)
    , d(new QBQVideoShowWidgetPrivate)
{
    setMouseTracking(true);
    // The connections are automatic: a signal emitted on another thread is queued to the widget's
    // thread, where the context can be used, while one emitted on the widget's own thread runs the
    // slot before the show method returns.
    connect(this, &QBQVideoShowWidget::emitDrawImageData, this, &QBQVideoShowWidget::drawImageData);
    connect(this, &QBQVideoShowWidget::emitDrawYUVImageData, this, &QBQVideoShowWidget::drawYUVImageData);
}

QBQVideoShowWidget::~QBQVideoShowWidget()
{
    // Runs while the widget still has its context, which is needed to delete textures and shaders;
    // the private record must outlive this call.
    reset();
    delete d;
}

// Takes packed pixels of four bytes in B, G, R, A order, lineBytes apart. The pixels are copied,
// so the caller may reuse its buffer on return. Null data asks for the picture to be cleared.
void QBQVideoShowWidget::showImage(unsigned char* data, unsigned int width, unsigned int height, unsigned int lineBytes)
{
    if (data && d->isFull()) {
        d->refuse("showImage too slow...");
        return;
    }
    FrameRecord record;
    record.width = int(width);
    record.height = int(height);
    record.lineSizes[0] = int(lineBytes);
    if (data) {
        // Widened before multiplying, so that on 64-bit platforms a large frame does not wrap
        // around in 32 bits.
        const size_t bytes = size_t(lineBytes) * height;
        // At least one byte is allocated, so a frame without bytes still has a non-null buffer and
        // is not mistaken for a clear request.
        record.buffers[0] = new unsigned char[bytes ? bytes : 1];
        std::memcpy(record.buffers[0], data, bytes);
    }
    if (d->enqueue(record, "showImage too slow..."))
        emit emitDrawImageData();
}

// Takes three planes with a line size for each; the chroma planes have half the width and height,
// rounded up. Null planes ask for the picture to be cleared, and then the line sizes are not read.
void QBQVideoShowWidget::showYUVImage(unsigned char** planes, int width, int height, int* lineSizes)
{
    // A frame whose planes or line sizes are missing or unusable would be
    // read out of bounds; it is refused.
    if (planes &&
        (!lineSizes || !planes[0] || !planes[1] || !planes[2] || width <= 0 || height <= 0 || lineSizes[0] < width ||
         lineSizes[1] <= 0 || lineSizes[2] <= 0))
        return;
    if (planes && d->isFull()) {
        d->refuse("showYUVImage too slow...");
        return;
    }
    FrameRecord record;
    record.width = width;
    record.height = height;
    if (planes) {
        // Rounds the height up to an even number so that luma and chroma lines match: height 5
        // gives 6 luma lines and 3 chroma lines. The caller's chroma planes must therefore hold 3
        // lines, its luma plane just 5.
        const int h2 = height + (height & 1);
        const int hc = h2 / 2;
        for (int i = 0; i < 3; ++i)
            record.lineSizes[i] = lineSizes[i];
        const size_t yLine = size_t(lineSizes[0]);
        record.buffers[0] = new unsigned char[yLine * h2];
        std::memcpy(record.buffers[0], planes[0], yLine * height);
        // Fills the added luma line with a copy of the last real one, so that filtering at the
        // bottom edge does not blend in unset bytes.
        if (height & 1)
            std::memcpy(record.buffers[0] + yLine * height, record.buffers[0] + yLine * (height - 1), yLine);
        // A width of 5 has 3 visible chroma samples. Linear filtering at the right edge can reach
        // the bytes after them, which would tint the last pixels.
        const int chromaWidth = (width + 1) / 2;
        for (int i = 1; i < 3; ++i) {
            const size_t line = size_t(lineSizes[i]);
            record.buffers[i] = new unsigned char[line * hc];
            std::memcpy(record.buffers[i], planes[i], line * hc);
            // The invisible tail of each chroma line is made neutral.
            if (h2 >= 2 && int(line) > chromaWidth)
                for (int row = 0; row < hc; ++row)
                    std::memset(record.buffers[i] + row * line + chromaWidth, 128, line - chromaWidth);
        }
    }
    if (d->enqueue(record, "showYUVImage too slow..."))
        emit emitDrawYUVImageData();
}

void QBQVideoShowWidget::setBackgroundColor(QColor colour)
{
    // Seen at the next repaint, which is not requested here; paintGL does not use the colour's
    // alpha.
    d->background = colour;
}

int QBQVideoShowWidget::pendingCount() const
{
    std::lock_guard<std::mutex> locker(d->lock);
    return d->pending;
}

// This and the two getters below read fields that the drawing slots write without a lock, so call
// them on the widget's thread.
QSize QBQVideoShowWidget::textureSize() const
{
    return QSize(d->textureWidth, d->textureHeight);
}
QSize QBQVideoShowWidget::frameSize() const
{
    return QSize(d->frameWidth, d->frameHeight);
}
QSizeF QBQVideoShowWidget::textureScale() const
{
    return QSizeF(d->hScale, d->vScale);
}
int QBQVideoShowWidget::droppedCount() const
{
    return d->dropped;
}
int QBQVideoShowWidget::drawnCount() const
{
    return d->drawn;
}

// Uploads the first queued record as a packed frame. On each way out after a record was taken, its
// buffers are released and frameHandled is called; otherwise the pending count would stay high and
// block later frames.
void QBQVideoShowWidget::drawImageData()
{
    FrameRecord record;
    // The queue can be empty when reset has cleared it after the signal was posted.
    if (!d->takeFirst(record))
        return;
    QOpenGLFunctions_2_0* f = context() ? context()->versionFunctions<QOpenGLFunctions_2_0>() : nullptr;
    // There is no context before the widget is first shown, and no function table if the context
    // does not offer OpenGL 2.0. The frame is then given up without counting as dropped or drawn.
    if (!f) {
        record.release();
        d->frameHandled();
        return;
    }
    makeCurrent();
    if (!record.buffers[0]) {
        // Zero sizes make paintGL skip the picture, and they differ from the next frame's size, so
        // that frame sets up its texture storage again.
        d->frameWidth = d->frameHeight = d->textureWidth = d->textureHeight = 0;
    } else {
        f->glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (!d->packedTexture) {
            f->glEnable(GL_TEXTURE_2D);
            f->glUseProgram(0);
            f->glGenTextures(1, &d->packedTexture);
        }
        // The upload covers whole lines with their padding, so its width comes from the line size:
        // 2560 bytes are 640 pixels. The scale later cuts the padding off.
        const int pixelsPerLine = record.lineSizes[0] / 4;
        // Storage is allocated again when the kind or frame size changes or a line no longer fits;
        // other frames reuse it. A 640 by 480 frame with lines of 2560 bytes gets a 1024 by 512
        // texture and scales of 0.625 and 0.9375.
        if (d->shown != QBQVideoShowWidgetPrivate::Kind::Packed || record.width != d->frameWidth ||
            record.height != d->frameHeight || d->textureWidth * 4 < record.lineSizes[0]) {
            d->textureWidth = textureDimension(pixelsPerLine);
            d->textureHeight = textureDimension(record.height);
            d->frameWidth = record.width;
            d->frameHeight = record.height;
            d->hScale = float(d->frameWidth) / float(d->textureWidth);
            d->vScale = float(d->frameHeight) / float(d->textureHeight);
            f->glActiveTexture(GL_TEXTURE0);
            f->glBindTexture(GL_TEXTURE_2D, d->packedTexture);
            f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            // Null data reserves the storage without filling it; the pixels follow in
            // glTexSubImage2D.
            f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, d->textureWidth, d->textureHeight, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                            nullptr);
        }
        f->glActiveTexture(GL_TEXTURE0);
        f->glBindTexture(GL_TEXTURE_2D, d->packedTexture);
        f->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixelsPerLine, record.height, GL_BGRA, GL_UNSIGNED_BYTE,
                           record.buffers[0]);
        d->shown = QBQVideoShowWidgetPrivate::Kind::Packed;
        ++d->drawn;
    }
    record.release();
    doneCurrent();
    // Called after the upload, so the limit covers the frame in work as well as those waiting.
    d->frameHandled();
    update();
}

// Compiles one shader and returns its name, or 0 if it could not be created or compiled. A shader
// that fails is deleted here, so the caller has nothing to free for a 0.
static GLuint compileShader(QOpenGLFunctions_2_0* f, const char* source, GLenum type)
{
    GLuint shader = f->glCreateShader(type);
    if (!shader)
        return 0;
    f->glShaderSource(shader, 1, &source, nullptr);
    f->glCompileShader(shader);
    GLint ok = 0;
    f->glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok)
        return shader;
    GLint length = 0;
    f->glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    if (length > 0) {
        std::vector<char> log(size_t(length) + 1, 0);
        f->glGetShaderInfoLog(shader, length, nullptr, log.data());
    }
    f->glDeleteShader(shader);
    return 0;
}

// Uploads the first queued record as three single-channel textures, which the fragment shader
// turns into RGB. The rules for releasing the record and lowering the pending count are those of
// drawImageData.
void QBQVideoShowWidget::drawYUVImageData()
{
    FrameRecord record;
    if (!d->takeFirst(record))
        return;
    QOpenGLFunctions_2_0* f = context() ? context()->versionFunctions<QOpenGLFunctions_2_0>() : nullptr;
    if (!f) {
        record.release();
        d->frameHandled();
        return;
    }
    makeCurrent();
    if (!record.buffers[0]) {
        d->frameWidth = d->frameHeight = d->textureWidth = d->textureHeight = 0;
        doneCurrent();
        d->frameHandled();
        update();
        return;
    }
    // Built with the first planar frame. If compiling or linking fails, the program stays 0 and
    // the next planar frame tries again.
    if (!d->program) {
        f->glEnable(GL_TEXTURE_2D);
        GLuint vs = compileShader(f, kVertexShader, GL_VERTEX_SHADER);
        GLuint fs = compileShader(f, kFragmentShader, GL_FRAGMENT_SHADER);
        if (vs && fs) {
            GLuint program = f->glCreateProgram();
            f->glAttachShader(program, vs);
            f->glAttachShader(program, fs);
            // Locations only take effect at link time.
            f->glBindAttribLocation(program, 0, "vPosition");
            f->glBindAttribLocation(program, 1, "a_texCoord");
            f->glLinkProgram(program);
            GLint linked = 0;
            f->glGetProgramiv(program, GL_LINK_STATUS, &linked);
            if (linked) {
                // Stored after a successful link, so a non-zero program also means that the three
                // textures exist.
                d->program = program;
                d->vertexShader = vs;
                d->fragmentShader = fs;
                f->glUseProgram(program);
                f->glGenTextures(1, &d->yTexture);
                f->glGenTextures(1, &d->uTexture);
                f->glGenTextures(1, &d->vTexture);
            } else {
                GLint length = 0;
                f->glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
                if (length > 0) {
                    std::vector<char> log(size_t(length) + 1, 0);
                    f->glGetProgramInfoLog(program, length, nullptr, log.data());
                }
                f->glDeleteProgram(program);
                f->glDeleteShader(vs);
                f->glDeleteShader(fs);
            }
        } else {
            // One of the two may have compiled although the other failed.
            if (vs)
                f->glDeleteShader(vs);
            if (fs)
                f->glDeleteShader(fs);
        }
    }
    // Without a program the frame is released below without being uploaded or counted as drawn.
    if (d->program) {
        // Line sizes need not be multiples of four. With the default alignment of 4, GL would step
        // 8 bytes for a line of 5 and skew the picture.
        f->glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const int yLine = record.lineSizes[0];
        const int uLine = record.lineSizes[1];
        const int vLine = record.lineSizes[2];
        if (d->shown != QBQVideoShowWidgetPrivate::Kind::Planar || record.width != d->frameWidth ||
            record.height != d->frameHeight || d->textureWidth < yLine || d->textureWidth / 2 < uLine ||
            d->textureWidth / 2 < vLine) {
            // The chroma textures are half as wide, so twice the longest chroma line must fit too.
            // Luma lines of 1000 and chroma lines of 520 give 1040 and so 2048; the luma line
            // alone would give 1024, with chroma textures of 512, too narrow for 520.
            d->textureWidth = textureDimension(qMax(yLine, 2 * qMax(uLine, vLine)));
            // A power of two from 128 up is even, so the line added to an odd height fits as well,
            // and the chroma textures get exactly half the lines.
            d->textureHeight = textureDimension(record.height);
            d->frameWidth = record.width;
            d->frameHeight = record.height;
            d->hScale = float(d->frameWidth) / float(d->textureWidth);
            d->vScale = float(d->frameHeight) / float(d->textureHeight);
            // Luma 16 with chroma 128 is black, so the area outside the frame starts black and
            // filtering at the frame's edge does not pick up random texels.
            std::vector<unsigned char> scratch(size_t(d->textureWidth) * d->textureHeight, 16);
            const GLuint textures[3] = {d->yTexture, d->uTexture, d->vTexture};
            for (int i = 0; i < 3; ++i) {
                const int w = i ? d->textureWidth / 2 : d->textureWidth;
                const int h = i ? d->textureHeight / 2 : d->textureHeight;
                // A chroma texture has half the width and half the height, hence a quarter of the
                // bytes: 1024 by 512 luma needs 131072 bytes for 512 by 256. The refill at i 1
                // also serves i 2.
                if (i == 1)
                    std::fill(scratch.begin(), scratch.begin() + scratch.size() / 4, 128);
                f->glActiveTexture(GL_TEXTURE0 + i);
                f->glBindTexture(GL_TEXTURE_2D, textures[i]);
                f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
                f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
                f->glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, w, h, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE,
                                scratch.data());
            }
        }
        const int h2 = record.height + (record.height & 1);
        const GLuint textures[3] = {d->yTexture, d->uTexture, d->vTexture};
        for (int i = 0; i < 3; ++i) {
            f->glActiveTexture(GL_TEXTURE0 + i);
            f->glBindTexture(GL_TEXTURE_2D, textures[i]);
            // Sends the even line count prepared by showYUVImage: height 5 sends 6 luma lines and
            // 3 lines of each chroma plane.
            f->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, record.lineSizes[i], i ? h2 / 2 : h2, GL_LUMINANCE,
                               GL_UNSIGNED_BYTE, record.buffers[i]);
        }
        // The loop leaves unit 2 active; going back to unit 0 keeps later binds from replacing the
        // V texture there.
        f->glActiveTexture(GL_TEXTURE0);
        d->shown = QBQVideoShowWidgetPrivate::Kind::Planar;
        ++d->drawn;
    }
    record.release();
    doneCurrent();
    d->frameHandled();
    update();
}

void QBQVideoShowWidget::initializeGL()
{
    makeCurrent();
}

void QBQVideoShowWidget::resizeGL(int w, int h)
{
    makeCurrent();
    if (QOpenGLFunctions_2_0* f = context()->versionFunctions<QOpenGLFunctions_2_0>())
        f->glViewport(0, 0, w, h);
}

// Clears to the background, then draws the last uploaded frame over the whole viewport, stretched
// without regard to its aspect ratio. It reads no queue, so it can repaint the same frame as often
// as needed.
void QBQVideoShowWidget::paintGL()
{
    makeCurrent();
    QOpenGLFunctions_2_0* f = context()->versionFunctions<QOpenGLFunctions_2_0>();
    if (!f)
        return;
    f->glClearColor(GLfloat(d->background.redF()), GLfloat(d->background.greenF()), GLfloat(d->background.blueF()),
                    1.0f);
    f->glClear(GL_COLOR_BUFFER_BIT);
    if (d->frameWidth && d->frameHeight) {
        const GLfloat hs = d->hScale;
        const GLfloat vs = d->vScale;
        if (d->shown == QBQVideoShowWidgetPrivate::Kind::Packed && d->packedTexture) {
            // Packed frames use the fixed pipeline, so a program left bound by a planar frame has
            // to be switched off first.
            f->glUseProgram(0);
            f->glActiveTexture(GL_TEXTURE0);
            f->glEnable(GL_TEXTURE_2D);
            f->glBindTexture(GL_TEXTURE_2D, d->packedTexture);
            // Replace mode shows the texels as they are, without mixing in the current vertex
            // colour.
            f->glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
            f->glBegin(GL_QUADS);
            // The first line of the frame lies at texture coordinate 0, so 0 goes with the top
            // edge, y 1. The far ends are the scales, not 1, which leaves out the unused part of
            // the texture.
            f->glTexCoord2f(0, 0);
            f->glVertex3f(-1, 1, 0);
            f->glTexCoord2f(0, vs);
            f->glVertex3f(-1, -1, 0);
            f->glTexCoord2f(hs, vs);
            f->glVertex3f(1, -1, 0);
            f->glTexCoord2f(hs, 0);
            f->glVertex3f(1, 1, 0);
            f->glEnd();
        } else if (d->shown == QBQVideoShowWidgetPrivate::Kind::Planar && d->program) {
            // Corners in strip order: bottom left, bottom right, top left, top right. The
            // coordinates below follow the same order, with vs at the bottom.
            static const GLfloat positions[] = {-1, -1, 1, -1, -1, 1, 1, 1};
            const GLfloat coords[] = {0, vs, hs, vs, 0, 0, hs, 0};
            f->glUseProgram(d->program);
            // Passes client memory, which needs no buffer bound to GL_ARRAY_BUFFER. GL reads it at
            // glDrawArrays, so both arrays must live until then.
            f->glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, positions);
            f->glEnableVertexAttribArray(0);
            f->glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 0, coords);
            f->glEnableVertexAttribArray(1);
            const GLuint textures[3] = {d->yTexture, d->uTexture, d->vTexture};
            const char* const samplers[3] = {"SamplerY", "SamplerU", "SamplerV"};
            for (int i = 0; i < 3; ++i) {
                f->glActiveTexture(GL_TEXTURE0 + i);
                f->glBindTexture(GL_TEXTURE_2D, textures[i]);
                // Ties each sampler to the texture unit that holds its plane: 0 for Y, 1 for U, 2
                // for V.
                f->glUniform1i(f->glGetUniformLocation(d->program, samplers[i]), i);
            }
            f->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            // Switched off again because the coordinates are a local array, and an enabled
            // attribute would keep pointing at it after the return.
            f->glDisableVertexAttribArray(0);
            f->glDisableVertexAttribArray(1);
            f->glActiveTexture(GL_TEXTURE0);
        }
    }
    f->glFlush();
}

// Returns to the state before the first frame: GL objects deleted, sizes cleared, waiting frames
// released. The widget can be used again afterwards, since the slots create what they need. Call
// it on the widget's thread, as it makes the context current.
void QBQVideoShowWidget::reset()
{
    if (context()) {
        makeCurrent();
        if (QOpenGLFunctions_2_0* f = context()->versionFunctions<QOpenGLFunctions_2_0>()) {
            for (GLuint* t : {&d->packedTexture, &d->yTexture, &d->uTexture, &d->vTexture})
                if (*t) {
                    f->glDeleteTextures(1, t);
                    *t = 0;
                }
            if (d->program)
                f->glDeleteProgram(d->program);
            if (d->vertexShader)
                f->glDeleteShader(d->vertexShader);
            if (d->fragmentShader)
                f->glDeleteShader(d->fragmentShader);
        }
        doneCurrent();
    }
    // Zero names make the next frame create its textures and program again, instead of using names
    // that were just deleted.
    d->packedTexture = d->yTexture = d->uTexture = d->vTexture = 0;
    d->program = d->vertexShader = d->fragmentShader = 0;
    d->frameWidth = d->frameHeight = d->textureWidth = d->textureHeight = 0;
    d->hScale = d->vScale = 1.0f;
    d->shown = QBQVideoShowWidgetPrivate::Kind::None;
    // Count and queue are cleared under one lock, so the show methods cannot add a record between
    // the two steps. Slot calls already posted then find the queue empty and return.
    std::lock_guard<std::mutex> locker(d->lock);
    d->pending = 0;
    for (FrameRecord& record : d->queue)
        record.release();
    d->queue.clear();
}

// The groups of PainterGraphics: kept pictures of drawing groups and of runs of groups,
// and opaque pictures merged with the groups drawn over them (class in PainterGraphics.h).

#include <QPainter>
#include <cmath>

#include "platform/drawing/GroupCache.h"
#include "platform/drawing/PainterGraphics.h"
#include "platform/drawing/TextCache.h"

namespace {

// The pixels around a group's picture that show whether it stayed within its bounds.
constexpr int kGroupMargin = 2;
// Groups are kept only within this many pixels of the device origin.
const QRectF kGroupLimit(-1e6, -1e6, 2e6, 2e6);

QByteArray bytesOf(const GraphicsKey& key) {
    return QByteArray::fromRawData(key.bytes().data(), static_cast<qsizetype>(key.bytes().size()));
}

bool finiteRect(const QRectF& r) {
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) &&
           std::isfinite(r.height());
}

}  // namespace

bool PainterGraphics::keepsGroups(const QTransform& device) const {
    return !inGroup_ && device.type() <= QTransform::TxTranslate && painter_.opacity() == 1.0 &&
           painter_.compositionMode() == QPainter::CompositionMode_SourceOver;
}

void PainterGraphics::DrawGroups(const GraphicsKey& key, const std::vector<GraphicsGroup>& groups) {
    const QTransform device = painter_.deviceTransform();
    if (groups.size() < 2 || !keepsGroups(device)) {
        Graphics::DrawGroups(key, groups);
        return;
    }
    // The groups that came the same at the same place in this sequence's paint before.
    const QByteArray keyBytes = bytesOf(key);
    const size_t sequence = qHashMulti(0, keyBytes, device.dx(), device.dy(), width_, height_);
    std::vector<size_t> hashes;
    hashes.reserve(groups.size());
    for (const GraphicsGroup& group : groups) {
        hashes.push_back(qHashMulti(0, bytesOf(group.key), group.bounds.x(), group.bounds.y(),
                                    group.bounds.width(), group.bounds.height()));
    }
    const std::vector<size_t> before = GroupCache::instance().swapSequence(sequence, hashes);
    const auto same = [&](std::size_t i) { return i < before.size() && before[i] == hashes[i]; };

    std::size_t i = 0;
    while (i < groups.size()) {
        if (!same(i)) {
            // Changed since the paint before: likely to change again, not worth keeping.
            groups[i].draw(*this);
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < groups.size() && same(end)) {
            ++end;
        }
        if (end - i == 1) {
            DrawGroup(groups[i].key, groups[i].bounds, groups[i].draw);
        } else {
            GraphicsKey run;
            run << key;
            QRectF bounds;
            for (std::size_t k = i; k < end; ++k) {
                const QRectF& b = groups[k].bounds;
                run << groups[k].key << b.x() << b.y() << b.width() << b.height();
                bounds = bounds.united(b);
            }
            DrawGroup(run, bounds, [&groups, i, end](Graphics& c) {
                for (std::size_t k = i; k < end; ++k) {
                    groups[k].draw(c);
                }
            });
        }
        i = end;
    }
}

void PainterGraphics::DrawGroup(const GraphicsKey& key, const QRectF& bounds,
                                const std::function<void(Graphics&)>& draw) {
    const QTransform device = painter_.deviceTransform();
    if (!keepsGroups(device) || !finiteRect(bounds)) {
        flushPending();
        draw(*this);
        return;
    }
    // A group reaching far beyond any screen is drawn directly: its rectangle would not
    // fit in whole pixel numbers.
    const QRectF mapped = device.mapRect(bounds);
    if (!kGroupLimit.contains(mapped)) {
        flushPending();
        draw(*this);
        return;
    }
    // The device pixels the group may touch and a margin around them, as far as the
    // painter shows them.
    const QRect inner = mapped.toAlignedRect();
    QRect area = inner.adjusted(-kGroupMargin, -kGroupMargin, kGroupMargin, kGroupMargin);
    if (painter_.hasClipping()) {
        area &= device.mapRect(painter_.clipBoundingRect()).toAlignedRect();
    }
    if (area.isEmpty()) {
        flushPending();
        draw(*this);
        return;
    }
    GroupCache& cache = GroupCache::instance();
    const GraphicsKey full = groupKey(key, device, area);
    const QByteArray fullKey = bytesOf(full);
    const GroupCache::Entry* entry = cache.find(fullKey);
    if (entry == nullptr) {
        if (!cache.admits(fullKey) || !cache.makeRoom(4LL * area.width() * area.height())) {
            flushPending();
            draw(*this);
            return;
        }
        cache.insert(fullKey,
                     drawGroupPicture(draw, device, area, inner.translated(-area.topLeft())));
        entry = cache.find(fullKey);
    }
    if (entry->drawDirectly) {
        flushPending();
        draw(*this);
        return;
    }
    const Graphics::DrawingState after = entry->stateAfter;
    if (!entry->picture.image.isNull()) {
        // Later cache calls may move the entry; the picture's pixels are shared.
        const KeptPicture picture = entry->picture;
        show(fullKey, picture, area.topLeft() + picture.at);
    }
    setDrawingState(after);
}

void PainterGraphics::show(const QByteArray& key, const KeptPicture& picture,
                           const QPoint& device) {
    if (pending_) {
        const QRect covered(pending_->device, pending_->picture.image.size());
        if (covered.contains(QRect(device, picture.image.size())) && merge(key, picture, device)) {
            return;
        }
        flushPending();
    }
    if (picture.opaque) {
        // Whatever comes next may cover it; it is drawn when something else comes.
        pending_ = Pending{QByteArray(key.constData(), key.size()), picture, device};
        return;
    }
    drawAt(picture, device);
}

bool PainterGraphics::merge(const QByteArray& key, const KeptPicture& picture,
                            const QPoint& device) {
    GroupCache& cache = GroupCache::instance();
    const QByteArray mergedKey = QByteArrayLiteral("merged:") +
                                 QByteArray::number(pending_->key.size()) + ':' + pending_->key +
                                 key;
    const GroupCache::Entry* entry = cache.find(mergedKey);
    if (entry == nullptr) {
        const QImage& under = pending_->picture.image;
        if (!cache.admits(mergedKey) || !cache.makeRoom(under.sizeInBytes())) {
            return false;
        }
        // The opaque picture with the other drawn over it, as the painter would draw them.
        QImage merged = under.copy();
        {
            QPainter painter(&merged);
            picture.drawOn(painter, QPointF(device - pending_->device));
        }
        GroupCache::Entry kept;
        kept.picture = KeptPicture::ofOpaque(merged);
        cache.insert(mergedKey, std::move(kept));
        entry = cache.find(mergedKey);
    }
    pending_->key = mergedKey;
    pending_->picture = entry->picture;
    return true;
}

void PainterGraphics::flushPending() {
    if (!pending_) {
        return;
    }
    const Pending pending = std::move(*pending_);
    pending_.reset();
    drawAt(pending.picture, pending.device);
}

void PainterGraphics::drawAt(const KeptPicture& picture, const QPoint& device) {
    const QTransform transform = painter_.deviceTransform();
    if (transform.type() <= QTransform::TxTranslate) {
        picture.drawOn(painter_, QPointF(device.x() - transform.dx(), device.y() - transform.dy()));
        return;
    }
    // Turned since the picture came: placed in device pixels all the same.
    painter_.save();
    painter_.resetTransform();
    const QTransform plain = painter_.deviceTransform();
    picture.drawOn(painter_, QPointF(device.x() - plain.dx(), device.y() - plain.dy()));
    painter_.restore();
}

GraphicsKey PainterGraphics::groupKey(const GraphicsKey& key, const QTransform& device,
                                      const QRect& area) {
    if (!fontKey_) {
        fontKey_ = TextCache::instance().fontKey(font_);
    }
    GraphicsKey full = key;
    full << DrawingColor << PenSize << static_cast<double>(AntiAliased)
         << static_cast<double>(AntiAliasMode) << static_cast<double>(LineCap)
         << static_cast<double>(LineDash.size());
    for (double d : LineDash) {
        full << d;
    }
    full << static_cast<double>(Bold) << static_cast<double>(Italic) << FontSize << FontName
         << *fontKey_ << static_cast<double>(dpi_)
         << static_cast<double>(painter_.layoutDirection()) << width_ << height_ << device.dx()
         << device.dy() << static_cast<double>(area.x()) << static_cast<double>(area.y())
         << static_cast<double>(area.width()) << static_cast<double>(area.height());
    return full;
}

GroupCache::Entry PainterGraphics::drawGroupPicture(const std::function<void(Graphics&)>& draw,
                                                    const QTransform& device, const QRect& area,
                                                    const QRect& bounds) {
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    // Fonts in points take the size they have on the painter's device.
    const QPaintDevice* target = painter_.device();
    image.setDotsPerMeterX(qRound(target->logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(target->logicalDpiY() / 0.0254));
    image.fill(Qt::transparent);
    GroupCache::Entry entry;
    {
        QPainter painter(&image);
        painter.setLayoutDirection(painter_.layoutDirection());
        painter.setTransform(
            QTransform::fromTranslate(device.dx() - area.x(), device.dy() - area.y()));
        PainterGraphics picture(painter, width_, height_, font_);
        picture.inGroup_ = true;  // groups within groups are drawn as they come
        picture.setDrawingState(drawingState());
        draw(picture);
        entry.stateAfter = picture.drawingState();
    }
    // Only the painted pixels are kept; a group that strays outside its bounds is drawn
    // directly from now on.
    KeptPicture kept = KeptPicture::of(image);
    if (!kept.image.isNull() && !bounds.contains(QRect(kept.at, kept.image.size()))) {
        entry.drawDirectly = true;
        return entry;
    }
    entry.picture = std::move(kept);
    return entry;
}

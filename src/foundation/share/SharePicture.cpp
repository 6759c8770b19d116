/*
 * Draws a square poster on a temporary canvas, stores it as a JPEG, and hands that file with the
 * game's text to the share sheet. The file doubles as a cache: while it exists, later shares skip
 * the drawing, so a changed layout shows only once the old file is gone.
 */
#include "foundation/share/SharePicture.h"

#include "engine/gfx/Renderer.h"
#include "engine/kit/Kit.h"
#include "engine/scene/Scenes.h"
#include "foundation/share/NativeShareOlder.h"
#include "foundation/text/Texts.h"
#include "platform/storage/Files.h"

namespace pellora {

namespace {
constexpr int posterSide = 1080;

void layOutPoster(Node& poster) {
    const Sprite sky = Sprite::art("backdrop");
    poster.addChild("sky").stretch().add<Image>(sky);
    kit::logo(poster).node().at(0, 310);
    kit::label(poster, "POUR. CONNECT. CLEAR.", kit::fontSize::heading, kit::colors::softText)
        .node()
        .at(0, 90);

    // The height follows from the sprite's proportions: one of 2160 by 720 would be laid out 1080
    // wide and 360 high.
    const Sprite dunes = Sprite::art("dunes");
    poster.addChild("dunes")
        .anchor(Anchor::Bottom)
        .sized(posterSide, posterSide * dunes.size().y / dunes.size().x)
        .add<Image>(dunes);
}

Bitmap drawPoster() {
    Node& canvas = scenes().createPersistent("poster").add<Canvas>().node();
    // The canvas is still used below, so this relies on the removal taking effect later. Asking
    // for it first means that an exception while drawing leaves no canvas behind.
    canvas.destroy();
    Node& poster = canvas.addChild("picture").sized(posterSide, posterSide);
    layOutPoster(poster);
    return captureNode(poster, {posterSide, posterSide}, kit::colors::skyTop);
}
}  // namespace

void shareGamePicture() {
    try {
        platform::Files& files = platform::files();
        if (!files.exists(sharePictureFile)) {
            files.write(sharePictureFile, drawPoster().encodeJpeg());
            // Asking again waits for the write.
            if (!files.exists(sharePictureFile)) return logError("The share picture could not be written");
        }
        NativeShareOlder::imageShare(Texts::shareTextGame, files.path(sharePictureFile));
    } catch (const std::exception& error) {
        logError("Sharing failed: {}", error.what());
    }
}

}  // namespace pellora

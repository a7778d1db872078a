package com.zarvell.apphelper;

import com.zarvell.host.Engine;

/** What the Java side itself says to the player, in English, Portuguese and Chinese. */
enum Message {
    OK("OK", "OK", "确定"),
    QUIT("Quit", "Sair", "退出"),
    STAY("Keep playing", "Continuar", "继续玩"),
    QUIT_TITLE("Quit Quorrix?", "Sair do Quorrix?", "退出 Quorrix？"),
    QUIT_TEXT("Your progress is saved.", "Seu progresso está salvo.", "你的进度已保存。"),
    QUIT_TEXT_UNSAVED(
            "Some of your progress may not be saved.",
            "Parte do seu progresso pode não estar salva.",
            "部分进度可能未保存。"),

    DAMAGED_SAVE_TITLE("Your save is damaged", "Jogo salvo danificado", "存档已损坏"),
    DAMAGED_SAVE_TEXT(
            "The game starts afresh.\nThe old file is kept as\n%s",
            "O jogo começa do zero.\nO arquivo antigo ficou como\n%s",
            "游戏将重新开始。旧文件已保留为\n%s"),
    CANNOT_SAVE_TITLE("The game cannot save", "Não é possível salvar", "无法保存游戏"),
    CANNOT_SAVE_TEXT(
            "This folder is full or read-only:\n%s\nWhat was saved before is safe, but new progress may be lost.",
            "Esta pasta está cheia ou protegida:\n%s\nO jogo salvo está seguro, mas o novo progresso pode se perder.",
            "此文件夹已满或为只读：\n%s\n已保存的内容不受影响，但新的进度可能会丢失。"),
    WRITE_FAILED("Your progress could not be saved.", "Não foi possível salvar seu progresso.", "无法保存你的进度。"),
    BAD_SERVER_COPY(
            "The cloud save is damaged, so yours was kept.",
            "O jogo da nuvem está danificado; o seu foi mantido.",
            "云端存档已损坏，已保留本地存档。"),

    SHARE_COPIED("Copied. Paste it anywhere to share.", "Copiado. Cole onde quiser compartilhar.", "已复制，粘贴即可分享。"),
    SHARE_WITH_PICTURE(
            "The text is copied, and the picture is saved in %s",
            "O texto foi copiado e a imagem foi salva em %s",
            "文字已复制，图片已保存到 %s"),
    COPY_FAILED("The text could not be copied.", "Não foi possível copiar o texto.", "无法复制文字。"),
    PICTURE_SAVED("Picture saved in %s", "Imagem salva em %s", "图片已保存到 %s"),
    PICTURE_FAILED("The picture could not be saved.", "Não foi possível salvar a imagem.", "无法保存图片。"),

    NO_PURCHASES("Purchases are not available here.", "As compras não estão disponíveis aqui.", "此处无法购买。"),
    NO_VIDEOS("Videos are not available here.", "Os vídeos não estão disponíveis aqui.", "此处无法播放视频。"),
    NO_OFFERS(
            "Other games and offers are not available here.",
            "Outros jogos e ofertas não estão disponíveis aqui.",
            "此处没有更多游戏和优惠。"),
    NO_SOCIAL("Social networks are not available here.", "As redes sociais não estão disponíveis aqui.", "此处无法使用社交网络。"),
    NO_RATING("Rating is not available here.", "A avaliação não está disponível aqui.", "此处无法评分。"),
    NO_MAIL("E-mail is not available here.", "O e-mail não está disponível aqui.", "此处无法发送邮件。"),
    NOT_AVAILABLE("This is not available here.", "Isto não está disponível aqui.", "此功能在这里不可用。");

    private final String[] translations;

    Message(String english, String portuguese, String chinese) {
        translations = new String[] {english, portuguese, chinese};
    }

    String text() {
        return translations[Language.current().ordinal()];
    }

    String text(Object inserted) {
        return text().replace("%s", inserted.toString());
    }

    /** Shows the text as a notice that goes away by itself. */
    void show() {
        Engine.showNotice(text());
    }

    void show(Object inserted) {
        Engine.showNotice(text(inserted));
    }
}

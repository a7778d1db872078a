package com.zarvell.apphelper;

/** The cloud save's prompts in Portuguese and Chinese. The game holds the English texts itself. */
final class CloudTexts {
    private static final String[][] KEY_PORTUGUESE_CHINESE = {
        {"str_ok", "OK", "确定"},
        {"str_cancel", "Cancelar", "取消"},
        {"str_yes", "SIM", "是"},
        {"str_no", "NÃO", "否"},
        {"str_load", "Carregar", "载入"},
        {"str_get", "Obter", "获取"},
        {"str_error", "Erro", "错误"},
        {"str_save_data_recovered", "Jogo salvo recuperado", "已找回存档"},
        {"str_a_save_file",
            "Esta conta já tem um jogo salvo. Quer substituir o local? O jogo será fechado se você carregar.",
            "此账号已有存档，要替换本地存档吗？选择“载入”后游戏将关闭。"},
        {"str_do_you_want_load", "Quer carregar o jogo salvo de ", "要载入"},
        {"str_dot_s", " (nuvem)", "的"},
        {"str_space_level", ", nível ", "关卡"},
        {"str_save_file",
            "? Atenção: o progresso atual será perdido. O jogo será fechado se você carregar.",
            "存档吗？注意：当前进度将会丢失。选择“载入”后游戏将关闭。"},
        {"str_more_recent",
            "Um jogo salvo mais recente foi recuperado. Reinicie o jogo para continuar com ele.",
            "已找回更新的存档。请重启游戏以继续。"},
        {"str_more_recent_title", "Um jogo salvo mais recente", "更新的存档"},
        {"str_level_1", " (nível ", " (关卡 "},
        {"str_has_been_recovered", " foi recuperado. Reinicie o jogo para continuar com ele.", "已找回。请重启游戏以继续。"},
        {"str_invalid_taken", "Sua sessão expirou. Quer entrar de novo agora?", "登录已失效。现在重新登录吗？"},
        {"str_serial_number", "Número de série", "序列号"},
        {"str_here_is_your_serial_num",
            "Seu número de série: %s Você precisa dele para acessar seu jogo salvo: anote-o ou envie-o por e-mail.",
            "你的序列号：%s 找回存档时需要用到它，请记下、截图或发送到你的邮箱。"},
        {"str_send_email", "Enviar e-mail", "发送邮件"},
        {"Nim Vardo Serial-Number", "Número de série Nim Vardo", "Nim Vardo 序列号"},
        {"str_here_is_your_serial_num_1",
            "Seu número de série: %s Você precisa dele para acessar seu jogo salvo, então guarde-o.",
            "你的序列号：%s 找回存档时需要用到它，请妥善保存。"},
        {"str_please_enter_gameid", "Digite seu número de série:", "请输入你的序列号："},
        {"str_you_need_restart_game", "É preciso reiniciar o jogo. Toque em OK para fechá-lo.", "需要重启游戏。点击“确定”关闭游戏。"},
        {"str_have_already_login_three",
            "Você já entrou 3 vezes hoje e não pode entrar de novo.",
            "你今天已登录 3 次，无法再次登录。"},
        {"str_you_have_logined_2_device",
            "Você já entrou em 2 aparelhos e não pode entrar de novo.",
            "你已在 2 台设备上登录，无法再次登录。"},
        {"str_invalid_serial_num", "Número de série inválido.", "序列号无效。"},
        {"str_failed_to_retrieve_data", "Não foi possível obter os dados. Tente de novo.", "获取数据失败，请重试。"},
        {"str_failed_to_connect_server", "Sem conexão com o servidor. Verifique sua rede.", "无法连接服务器，请检查网络。"},
        {"str_server_error", "Erro do servidor.", "服务器错误。"},
        {"str_game_data_empty", "O jogo salvo está vazio.", "存档为空。"},
    };

    private CloudTexts() {}

    /** Null in English, and for an unknown key. */
    static String translate(String key) {
        Language language = Language.current();
        if (language == Language.ENGLISH) return null;
        for (String[] row : KEY_PORTUGUESE_CHINESE) {
            if (row[0].equals(key)) return language == Language.PORTUGUESE ? row[1] : row[2];
        }
        return null;
    }
}

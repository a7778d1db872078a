package com.zarvell.checks;

import static com.zarvell.checks.Checks.expect;
import static com.zarvell.checks.Checks.expectEqual;
import static java.nio.charset.StandardCharsets.UTF_8;

import com.zarvell.apphelper.SNSGameHelper;
import com.zarvell.host.Engine;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Calendar;
import java.util.HexFormat;
import java.util.TimeZone;
import javax.crypto.Mac;
import javax.crypto.spec.SecretKeySpec;

final class ServiceChecks {
    private ServiceChecks() {}

    static void services() throws Exception {
        SNSGameHelper helper = Game.start(null).helper;
        helper.doJavaFunction("{\"func\":108,\"reqId\":101,\"title\":\"I beat \\\"80%\\\" 😀\",\"url\":\"\"}");
        expectEqual(Engine.getClipboard(), "I beat \"80%\" 😀");

        Path album = Files.createDirectories(Path.of(System.getenv("HOME"), "Pictures"));
        for (String content : new String[] {"first", "second"}) {
            helper.saveImgToPhoto(Files.writeString(Engine.dataFolder().resolve("capture.png"), content).toString());
        }
        expectEqual(Files.readString(album.resolve("Quorrix-1.png")), "first");
        expectEqual(Files.readString(album.resolve("Quorrix-2.png")), "second");

        String capture = Engine.dataFolder().resolve("capture.png").toString();
        helper.doJavaFunction("{\"func\":108,\"title\":\"Help\",\"image\":\"" + capture + "\"}");
        expectEqual(Engine.getClipboard(), "Help");
        expectEqual(Files.readString(album.resolve("Quorrix-3.png")), "second");

        expectEqual(helper.getRemoteSubFolderFilePath("a", "b"), Engine.dataFolder() + "/downloads/a/b");
        expectEqual(helper.getRemoteFilePath("../save.json"), null);
        expect(helper.isAssetsFileExist("jxe/export.dat"), "the scene bundle among the assets");
        expect(helper.getClientVersion().matches("\\d.*"), "a version");
        expect(helper.isContainsEmoji("a😀") && !helper.isContainsEmoji("é中°"), "emoji told from letters");
    }

    /** Keys and texts of every length around the first block ends, against Java's own implementation. */
    static void signatures() throws Exception {
        SNSGameHelper helper = new SNSGameHelper(SNSGameHelper.openPlayerFiles());
        Mac reference = Mac.getInstance("HmacSHA256");
        for (int length = 0; length < 200; length++) {
            String key = "k".repeat(length + 1);
            String text = "😀".repeat(length / 4) + "t".repeat(length % 4);
            reference.init(new SecretKeySpec(key.getBytes(UTF_8), reference.getAlgorithm()));
            expectEqual(helper.httpParametersEncode(key, text),
                    HexFormat.of().formatHex(reference.doFinal(text.getBytes(UTF_8))));
        }
        expectEqual(helper.httpParametersEncode("", "{}"), null);
    }

    static void calendar() throws Exception {
        TimeZone.setDefault(TimeZone.getTimeZone("Asia/Shanghai"));
        SNSGameHelper helper = new SNSGameHelper(SNSGameHelper.openPlayerFiles());
        int time = (int) helper.convertStringDateTo1970Sec("2026-06-16 04:30:15");
        expectEqual(time, 1_781_555_415);
        expectEqual(helper.getCurDayUseTime(time), 260616);
        expectEqual(helper.getCurrentHour(time), 4);
        expectEqual(helper.convertStringDateTo1970Sec("1970-01-02"), 16 * 3600L);
        expectEqual(helper.convertStringDateTo1970Sec("tomorrow"), 0L);

        int before = Calendar.getInstance().get(Calendar.DAY_OF_WEEK);
        int weekDay = helper.getCurrentWeekDay();
        expect(weekDay == before || weekDay == Calendar.getInstance().get(Calendar.DAY_OF_WEEK), "Sunday as day 1");
    }

    static String language() throws Exception {
        SNSGameHelper helper = new SNSGameHelper(SNSGameHelper.openPlayerFiles());
        return String.join(" ", helper.getLanguageCode(), helper.getLanguagePath(), helper.getOriginCountryCode(),
                helper.getLocalizedString("str_cancel"));
    }
}

import com.fendo3d.player.FendoToNative;
import com.fendo3d.player.GameModule;

/**
 * A small Java host as an app runs the module: it loads the installed library by its path,
 * makes the module with the data folder given and a log listener that prints each line, runs
 * the game folder given for two seconds of frames, unloads it and ends the module, then
 * prints what its bridge class received, as the C host prints its messages.
 */
public final class JavaHost {
    private JavaHost() {}

    private static void frames(long module, int count) {
        for (int i = 0; i < count; i++) {
            GameModule.step(module, 1.0f / 60.0f);
        }
    }

    public static void main(String[] args) {
        System.load(args[0]);
        GameModule.Settings settings = new GameModule.Settings();
        settings.persistentDataPath = args[2];
        settings.log = (level, message, stack) -> System.out.println("log " + level + " " + message);
        long module = GameModule.create(settings);
        if (module == 0) {
            System.out.println("== the module was not made");
            System.exit(1);
        }
        frames(module, 2);
        boolean accepted = GameModule.sendToGame(module,
            "{\"key\":\"gamemgr\",\"method\":\"gameinit\",\"userid\":\"java-host\",\"gameType\":\"hello\","
            + "\"gameVersion\":\"1\",\"path\":\"" + args[1] + "\"}");
        frames(module, 120);
        accepted &= GameModule.sendToGame(module, "{\"key\":\"gamemgr\",\"method\":\"unload\"}");
        frames(module, 30);
        GameModule.destroy(module);
        for (String[] record : FendoToNative.drain()) {
            StringBuilder line = new StringBuilder("<- " + record[0] + " " + record[1]);
            for (int i = 4; i + 1 < record.length; i += 2) {
                line.append(i == 4 ? "  " : ", ").append(record[i]).append(": ").append(record[i + 1]);
            }
            System.out.println(line);
        }
        System.out.println("== done");
        System.exit(accepted ? 0 : 1);
    }
}

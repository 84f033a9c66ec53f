@1 crossing dusk | kano date neutral left | ore pout right
[wait 0.5] [music off fade]
@2 station_front dusk | kano date surprised | close
kano: ……え。そこ？
@3 crossing dusk | ore pout crossed
ore: そこだよ。ポップコーン、塩味だったんだぞ。\n俺だって、からからだった。
@4 | kano date wry left | ore pout point right flip
ore: Lサイズなら、\nひと口くらい回ってきてもいいはずだ。
@5 station_front dusk | kano date laugh cover
kano: ふふっ。そうだね。ごめんなさい。\nそれは、わたしが全面的に悪いです。
@6 | kano date away | wide pan-right
kano: 待ってて。そこの自販機で買ってくる。\n……こんどは、すぐ戻るから。
@7 crossing dusk | kano date smile hold can left | ore pout right
kano: はい、十四秒。\nあったかいほうじ茶にしたよ。
@8 crossing dusk | ore moved clasp can
ore: ありがとう。……しみるなあ。\n言ってみるもんだ。
@9 | kano date tender left | ore closed clasp can right
kano: これで、おあいこね。\nきょうの件は、ぜんぶ解決。
@10 station_front dusk | kano date wry wave
kano: 冷めないうちに飲んでね。\nじゃあ、わたし、この電車だから。
@11 crossing dusk | ore doubt chin | close pan-right
ore: うん、ごちそうさま。\n……「ぜんぶ」？\n俺、いま百三十円で示談した？
@12 station_front dusk | kano date away distant
[wait 2] [effect SE_WALK_W]
@13 sky dusk
[wait 2]
-> 417

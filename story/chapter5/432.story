@1 restaurant day | tote shopping | flashback
[wait 0.5] [music 13]
@2 station_front dusk | kano date shock clasp | close
kano: ……見えてたの？\nちゃんと、ひじで押したのに。
@3 station_front dusk | kano date worried left | ore serious right
ore: 押すところまで見えてた。\n紺色の、つやつやのやつ。
@4 station_front dusk | kano date pout
kano: ……買い物は、しました。ついでに。\n女の子には、言いたくない買い物もあるの。
@5 | kano date serious fists | close
kano: でも、それだけだよ。\n映画のときは、ほんとに売店。\nのどが、からからだったから。
@6 | kano date evasive point right | ore away far-left
kano: まっすぐ行って、ウーロン茶を買って、\n席でゆっくり飲んだもん。\nLサイズ。……ほんとだよ？
@7 crossing dusk | ore think | close pan-right | think
サイズまで出てきた。\n彼女の話は、あやしいときほど細部がいい。
@8 cinema film audience | kano date smile | close | flashback
暗がりを戻ってきた姿を、思い出す。\n「ただいま」と、両手でスカートを押さえて、\n彼女は座った。
[timed 2]
* 手ぶらで\n戻った [hit] -> 434
* 俺のぶんは？ -> 433
timeout -> 445

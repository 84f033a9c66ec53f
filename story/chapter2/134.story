@1 back_street dusk | ore fluster | close
[wait 0.5] [music 17 fade]
@2 | kano neutral left | ore fluster point right flip
ore: だから、その……おかしいんだよ。\nどこがっていうと、こう、全体的に……。
@3 | kano closed | close
kano: ……八、九、十。はい、おしまい。\nフード、曲がってるよ。直してあげる。\nじゃあ、表から入りなおすね。
@4 | ore shy left | kano sad reach to-chest right | red_thread pinched x=-98 y=185
絆創膏の指が、赤い糸をつまんで取った。\n勝ったくせに、彼女のほうががっかりしていた。
@5 | ore sad wave
ore: あ……。\nフード、どうも……。
@6 | kano away | wide pan-left
[effect SE_WALK_W]
@7 | kano away distant | pan-left
[tap]
@8 | ore away | wide pan-right
[tap]
[tap]
@9 | ore away x=-100 | medium pan-right
ore: ……いいか、よく聞け。\n君の話には、三つの矛盾がある！
@10 | ore smirk hip | wide pan-right
鉄の扉が相手だと、すらすら言えた。\n扉は、ひとことも言い返せなかった。
@11 | ore surprised | close pan-right
kano: （インターホンから）\n[俺]くん。それ、中に聞こえてるよ。
@12 | ore shock | face | shock
kano: ふたつ目は、よかったと思う。\nつぎは、わたしの顔を見て言ってね。
@13 gloom | ore cry | wide
ore: ……はい。\nお騒がせしました……。
@14 back_street dusk | ore away distant | pan-left
[music off fade] [fade]
-> 133

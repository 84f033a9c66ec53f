@1 restaurant day | ore sigh chin | dinner_table laid | lunch_plates covered empty
[wait 0.5] [music 17 fade]
@2 | kano date fluster run | wide
二十分で、彼女は帰ってきた。\n前髪を額に貼りつけ、肩で息をしている。\n激しい手洗いだったようだ。
@3 | kano date wry clasp | dinner_table laid | lunch_plates covered empty
kano: ごめんね、すっごく並んでて。\n行って、並んで、戻ってきただけ。\n……ほんとだよ？
@4 | tote shopping
かばんの口から、紙袋がのぞいていた。\n紺色で、つやつやで、小さい。\n出ていくときには、なかった。
@5 | kano date evasive | close pan-left | water_sip
俺の目に気づくと、彼女は水を飲みながら、\nひじでそれを、奥へ沈めた。
@6 | kano date smile point | dinner_table laid | lunch_plates half empty
kano: あ、映画！　三時の回、とってあるの。\nこれ、急いで食べちゃうね。\n……冷めても、おいしいよ。
@10 | kano date smile left | ore wry right | dinner_table laid | lunch_plates half empty
ore: ゆっくりでいいよ。\n行列、おつかれさん。
[music off fade] [fade]
@11 mall day | kano date walk smile left | ore walk neutral right | wide
最近のお手洗いは、\n並んだ人に記念品を配るのだろう。\nそういうことにして、店を出た。
@12 | pocket
ポケットの中で、紙袋の件が\n朝の原稿の上に、どさりと乗った。
@13 | wide pan-up
[fade]
-> 412

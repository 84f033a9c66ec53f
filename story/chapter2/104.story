@1 kano_room morning | kano surprised home
[wait 0.5] [music 5]
kano: え、わたしの？　いいよ、そんなの。\n留年と絆創膏だよ？　くらべて？
@2 | kano worried home left | ore serious right
ore: くらべた。ほら、手。\nみそ汁作って、濡らしたんだろ。
@3 | plasters four sweater soggy
古いのをはがして、おや、と思った。\n指先が、硬い。ギター弾きみたいに。\nひと月やそこらで、こうはならない。
@4 | kano sad home clasp | close
kano: ……あんまり見ないで。\nかわいくない手に、なっちゃったから。
@5 | ore tender | close
ore: 何をがんばってるのかは知らないけど、\nがんばってる手だ。……よし、できた。
@6 | kano laugh home cover
kano: ふふっ。しわしわ。\nしかも傷から、五ミリずれてる。
@7 | kano tender home clasp | close | dream
kano: でも、きょうはもう貼りかえない。\n一日、これでいる。
@8 genkan day | ore fluster run | speed
残り十秒。照れる時間もない。\n玄関へ転がり出た俺の背中に、\n何か三角のものが飛んできた。
@9 | rice_ball | speed
ore: おっと！　……おにぎり？\nいや、この形は、台形か？ [effect SE_CATCH]
@10 | kano laugh home wave
kano: 三角のつもり！\nいってらっしゃい。転ばないでね！
@11 residential morning | ore laugh run | wide | speed
[music off fade] [fade]
@13 kano_room morning | kano shy home clasp
[gauge kano]
[fade]
-> 107

# Saturday night, from the corner. Nothing here may tell black from white.

@1 sky night
[loading]
@2 back_street night
[wait 0.5] [music 23]
@3 back_street night | kano walk distant x=-70 date | otoko walk distant x=70
[tap]
@4 back_street night | ore serious far-left | close | peek
角から、顔を半分だけ出す。\nこの六日間で身についた、\nただひとつの特技だ。
@5 back_street night | kano smile walk date x=-150 y=-140 scale=0.7 | otoko neutral walk x=-60 y=-160 scale=0.74 | wide | peek
街灯がひとつ。その光の輪へ、\n[カノジョ]とあの男が入ってくる。\n歩幅が、ぴたりと合っていた。
@6 back_street night | kano surprised clasp left date | otoko away right y=-30 scale=1.06 | wide
[effect SE_WALK_M]
@7 back_street night | kano serious clasp date back x=-60 | otoko away x=90 y=-30 | peek
男が足を止め、正面へ回りこむ。\n何か、短く言った。\n[カノジョ]が、こくりとうなずく。
@8 back_street night | ore worried | face
ore: …………[カノジョ]。
二年八か月、毎日呼んできた名前は、\n電柱一本ぶんも飛ばずに落ちた。
@9 back_street night | dim | kano surprised cover left date | otoko away crouch right x=-40 | wide | peek
男の背が、ふいに低くなる。\nあれほど高かった影が、\nゆっくりと、折りたたまれていって、\n片ひざが、地面についた。
@10 still14
[tap]
[カノジョ]は、息を止めている。\nあんなに真剣な顔を、俺は知らない。\n知らないのか、見てこなかったのか。
@11 back_street night | kano shy clasp date | face
[tap]
@12 back_street night | dim | ore serious | face | focus
男が、ゆっくり立ちあがる。\n目をそらすなら、いまが最後だった。\n俺は、そらさなかった。
-> 600 1000

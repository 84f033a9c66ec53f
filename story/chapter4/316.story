@1 campus dusk | ore closed | close pan-left
[wait 0.5] [music off]
@2 | ore smile hip | pan-left
ore: いっしょに探すよ。見つけても、開かない。\n俺は右側、[カノジョ]は左側。 [music 15]
@3 | kano surprised | close pan-right
kano: ……いいの？\nこの並木、片道で三百八十六歩あるよ。
@4 | kano worried walk left | ore smile walk right | petals ginkgo
ore: 散歩同好会をなめるなって。\n下を向いて歩くのは、得意なんだ。
@5 | ore laugh | close pan-left
ore: あった！　……手袋だ。片っぽ。\nこっちは十円玉。きょうは大漁だな。
@6 | kano laugh cover | pan-right
kano: ふふ。なんだか、一年生のときみたい。\nふたりで迷子になって、\n下ばっかり見て、道を探したよね。
@7 | kano smile left | ore laugh right | petals ginkgo
ore: 同じマンホールを四回見たときは、\nさすがに、あいさつしたもんな。
@8 park day | kano worried walk left | ore wry walk right | wide | flashback
ore: あんなに困ってたのに、\n思い出すと、楽しかったことしかないんだよな。
@9 campus dusk | kano tender | close pan-right | petals ginkgo
kano: 一万四千歩、ぜんぶ楽しかったよ。\n……あのころは、ふたりとも、\nポケットがからっぽだったね。
@10 | kano shy clasp | pan-right
kano: ねえ、[俺]くん。\n何を探してるのかも知らないのに、\nひざ、そんなに汚しちゃって。
@11 | kano worried | face
kano: どうして、そこまでしてくれるの？
@12 | ore wry scratch | close pan-left
ore: どうしてって、困ってる人がいたら、\nほっとけないだろ。\n相手が誰でも、そうするよ。 [music off fade]
@13 | kano neutral | close pan-right
kano: …………。\nうん。知ってる。
@14 | kano sad | close pan-right | dim
kano: 誰にでも、だよね。\nはじめて会った人にでも。\n自分が、どんなに冷たい思いをしても。
@15 | kano sad left | ore surprised right
ore: え……[カノジョ]？\n俺、何か変なこと言った？
@16 | kano wry wave | pan-right
kano: ううん。そういうところ、好きだよ。\n……用事、思い出しちゃった。\nあしたは、ちゃんと笑うね。
@17 | kano away distant | petals ginkgo
[effect SE_DASH0] [music 2 fade]
@18 | ore worried | pan-left | petals ginkgo
照れかくしのつもりだった。\n「きみだから」の五文字が恥ずかしくて、\n遠回りをしたら、崖に出た。
@19 | ore think chin | close pan-left
冷たい思い、とはなんだろう。\nきょうは、こんなに晴れているのに。
@20 sky dusk | lost_glove
片っぽの手袋を、枝にかけておく。\n探しものは見つからず、\n何かをひとつ、落とした気がした。
[music off fade] [fade]
-> 306
